#pragma once
// Named numbers of the battle: game modes, result codes and the trial card ids the rules compare.

namespace game {

/// Game modes of Information::gamemode.
namespace modes {
constexpr int kFreeVersus = 0;  ///< free versus; the weekend special arena when Information::ischaofan is set
constexpr int kRageArena = 1;   ///< weekday arena: normal attacks are off
constexpr int kPoisonArena = 2;
constexpr int kSkillArena = 3;
constexpr int kChakraArena = 4;
constexpr int kMysteryArena = 5;  ///< every hit is scaled by a random factor from -2 to 3
constexpr int kClassic = 6;
constexpr int kTower = 7;
constexpr int kBoss = 8;
constexpr int kTrial = 9;
}  // namespace modes

/// The battle's result code, system::stop.
namespace results {
constexpr int kRunning = 0;
constexpr int kLeftWins = 1;
constexpr int kRightWins = 2;
constexpr int kDraw = 3;
}  // namespace results

/// Result codes handed to the "Loading" scene in Information::loading.
namespace loading {
constexpr int kLineUp = 0;  ///< the versus line-up
constexpr int kLeftWon = 1;
constexpr int kLeftLost = 2;
constexpr int kBothTeamsOut = 3;
constexpr int kTrialWinFirst = 4;  ///< 4 to 8: trial floor wins, by floor and remaining health
constexpr int kTrialWinLast = 8;
constexpr int kLostTowerOrTrial = 9;
constexpr int kTowerOrLastTrialWon = 10;
}  // namespace loading

/// Trial card ids (indices into Information::card) that the battle rules name.
namespace card_ids {
constexpr int kRevive = 106;  ///< 复活: one revive; the card is used up by the first heavy hit
}  // namespace card_ids

/// Names of authored catalogue entries that the rules compare.
namespace entries {
inline constexpr const char* kNone = "None";                 ///< an empty scroll or summon slot
inline constexpr const char* kPerseverance = "忍体术·毅力";  ///< the scroll that revives once a match
inline constexpr const char* kFrogSet = "蛙变";              ///< the frog form's animation set
inline constexpr const char* kBoss = "Gorven 2";             ///< the boss general's entry of the catalogue
}  // namespace entries

}  // namespace game
