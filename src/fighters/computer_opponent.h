#pragma once
// The computer opponent: one fixed priority list that sixteen fighters share, each with its own row of
// small differences. Every call looks at the situation afresh, performs at most one action and returns.
#include <functional>
#include <span>
#include <string_view>

#include "battle/player.h"

namespace game {

/// When the ultimate may finish the foe.
enum class Finisher {
  kHealth,                  ///< foe health at or below `aydamage`
  kCooldown,                ///< own `cdu` at most 5
  kCooldownNotInvincible,   ///< own `cdu` at most 5 and the foe's `Invincible` is 0
  kCooldownHealthInWindow,  ///< cooldown and health, while the round clock is not above the fighter's window
  kOwnICooldown,            ///< own `cdi` at most 5
};

/// When the U skill may start.
enum class UGate {
  kDefault,                  ///< `cdu` = 0, foe not armoured
  kSecondStage,              ///< (`cdu` = 0 or `cdu1` running), points not full, foe not armoured
  kSecondStageIgnoreArmour,  ///< `cdu` = 0 or `cdu1` running; armour not tested
  kSecondOnly,               ///< `cdu1` running, foe not armoured
  kDefaultPointsNotFull,     ///< default, and points not full
};

/// When the I skill may start.
enum class IGate {
  kDefault,               ///< `cdi` = 0, foe not armoured
  kSecondStage,           ///< (`cdi` = 0 or `cdi1` running), foe not armoured
  kSecondOnly,            ///< `cdi1` running (downed foe) or `cdi` running (otherwise), foe not armoured
  kDefaultPointsNotFull,  ///< default, and points not full
  kStaged,                ///< (`cdi` = 0 or the fighter's stage is 1), foe not armoured
};

/// The rules of a fighter whose I skill runs in stages and whose U skill leads into a combo.
struct ComboRules {
  /// The U skill's state from which a close foe is led into the combo while an I stage is reached; empty
  /// for a fighter without the combo rules.
  std::string_view comboFrom;
  bool armourBreaker = false;  ///< first in the general case: U skill and combo against a close armoured foe
  bool thirdStage = false;     ///< after the I rule: the last I stage against a held foe about to escape
  int turnStep = 0;            ///< the chain step at which the computer turns around once; 0 for none
};

/// One fighter's differences from the shared rule list.
struct OpponentRow {
  std::string_view fighter;   ///< the fighter class it belongs to
  Finisher finisherDown;      ///< finisher against a downed foe
  Finisher finisherStanding;  ///< finisher otherwise
  UGate uGate = UGate::kDefault;
  IGate iGate = IGate::kDefault;
  int attackCap = 2;                 ///< the largest "Attack" step at which the normal attack still presses
  bool followUp = false;             ///< presses on from "Attack_c" while the foe lies still or is protected
  bool attackBeforeRetreat = false;  ///< against a downed foe, tries the normal attack before retreating
  ComboRules combo{};                ///< the staged-I and combo rules, for the rows that have them
};

/// All sixteen rows, by fighter name.
const OpponentRow& OpponentRowOf(std::string_view fighter);
/// Every row, for listing.
std::span<const OpponentRow> OpponentRows();

/// What the rule list can do: the fighter's four attacks and the base's shared actions.
struct OpponentMoves {
  std::function<void()> attack, uji, iji, aoyi;  ///< normal attack, U skill, I skill, ultimate
  std::function<void()> escape, scroll, summon;  ///< `Tisheng`, `Mijuan`, `Tongling`
  std::function<void()> move;                    ///< walks by movex and movey
  std::function<float()> window;                 ///< the fighter's ultimate window (`aytim`), if it has one
  std::function<int()> stage;                    ///< the fighter's I stage (`i`), if it has one
  std::function<void()> combo{};                 ///< starts the fighter's combo, if it has one
  std::function<void()> turn{};                  ///< turns the fighter's root around
  std::function<int()> attackStep{};             ///< reads the animation integer "Attack" afresh
  int* turned = nullptr;  ///< the fighter's turn flag (`at`): the turn at the chain step is done
};

/// The base's actions on a fighter, with its own four attacks; the turn flips the root between facing right
/// and left, and the chain step is read from the fighter's animator.
OpponentMoves MovesOf(Player& self, std::function<void()> attack, std::function<void()> uji,
                      std::function<void()> iji, std::function<void()> aoyi);

/// What the rule list reads beyond the two fighters' own fields.
struct Surroundings {
  float dx = 0, dy = 0;            ///< foe root minus own root
  float clock = 0;                 ///< round clock, seconds
  int attackStep = 0;              ///< the animation integer "Attack"
  float scrollX = 0, scrollY = 0;  ///< the scroll's reach
  bool scrollSweep = false;        ///< the scroll may be used against a downed foe
  float summonX = 0, summonY = 0;  ///< the summon's reach
};

/// Pause after a scroll or summon used against a guarded foe, seconds.
inline constexpr float kScrollPause = 3;

/// One step of the rule list; `mt` is the fighter's own pause field.
void DecideComputerMove(Player& self, const Player& foe, const Surroundings& around, const OpponentRow& row,
                        const OpponentMoves& moves, float& mt);

/// One step of the rule list for a fighter in battle: reads the surroundings from the world.
void RunComputerOpponent(Player& self, const OpponentRow& row, const OpponentMoves& moves, float& mt);

}  // namespace game
