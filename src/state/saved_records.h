#pragma once
// The records kept between runs: progress, options, key bindings, and what the player owns of each entry.
// They are authored records that live for the process; their constructors set nothing of their own, so every
// starting value is authored content. Each is saved in a file of its own (save_files.h).
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
#include "engine/schema.h"

namespace game {

/// Owned flag, fragments and star of one fighter, scroll or summon; held by value in its catalogue entry.
struct PlayerData {
  static constexpr const char* kRecordKind = "PlayerData";
  static constexpr int kMaxStar = 5;

  bool isget = false;  ///< owned
  int now = 0;         ///< fragments held
  int star = 0;        ///< star level, 0 to 5

  static void Describe(engine::Schema<PlayerData>& schema) {
    schema.Field("isget", &PlayerData::isget).Field("now", &PlayerData::now).Field("star", &PlayerData::star);
  }
};

/// The player's progress: currencies, the calendar of the last daily reset, daily and weekly flags, tower,
/// boss, talents, draws, shop state and what music, maps and covers are owned.
struct Bag {
  static constexpr const char* kRecordKind = "Bag";
  /// Fighters in each featured pool of the draw and the fragment shop (gzs, gza, a1, a2, s1, s2 index them).
  static constexpr int kFeaturedPool = 5;
  static constexpr int kDailyPurchases = 20;
  static constexpr int kMailCoins = 400;
  static constexpr int kMailTickets = 3;

  int coin1 = 0;  ///< coins
  int gzq = 0;    ///< draw tickets
  int year = 0;   ///< year of the last daily reset (network date)
  int month = 0;  ///< month of the last daily reset
  int day = 0;    ///< day of month of the last daily reset
  int week = 0;   ///< weekday of the last daily reset, 1 Monday to 7 Sunday
  int eday = 0;   ///< sign-in counter; a sign-in pays by eday mod 7, then adds 1
  int eday2 = 0;  ///< daily resets since the save began; a multiple of 7 brings the seventh-day reset
  bool isqiandao = false;   ///< signed in today
  bool p5 = false;          ///< 5-minute online reward claimed today
  bool p10 = false;         ///< 10-minute online reward claimed today
  bool p20 = false;         ///< 20-minute online reward claimed today
  float etim = 0;           ///< seconds played today (unscaled time)
  float floor = 0;          ///< current tower floor, 1 to 150
  bool isf = false;         ///< the current tower floor is won; its reward waits
  bool 塔 = false;          ///< tower claims pay no coins
  bool 塔1 = false;         ///< the tower was completed since this flag was last cleared
  bool 重置 = false;        ///< kept in the file; nothing reads or writes it
  int win = 0;              ///< classic-mode wins today
  int win1 = 0;             ///< special-arena wins today with owned fighters only
  bool w2 = false;          ///< reward for 2 classic wins claimed today
  bool w5 = false;          ///< reward for 5 classic wins claimed today
  bool w8 = false;          ///< reward for 8 classic wins claimed today
  bool wa1 = false;         ///< reward for 1 special-arena win claimed today
  bool wa3 = false;         ///< reward for 3 special-arena wins claimed today
  bool wa5 = false;         ///< reward for 5 special-arena wins claimed today
  int gzs = 0;              ///< featured S-grade fighter of the draw, 0 to 4
  int gza = 0;              ///< featured A-grade fighter of the draw, 0 to 4
  int sa = 0;               ///< 1 while the A-grade fighter is the featured one, 0 while the S-grade one is
  int a1 = 0;               ///< first A-grade fighter in the fragment shop today, 0 to 4
  int a2 = 0;               ///< second A-grade fighter in the fragment shop today, 0 to 4
  int s1 = 0;               ///< first S-grade fighter in the fragment shop today, 0 to 4
  int s2 = 0;               ///< second S-grade fighter in the fragment shop today, 0 to 4
  int anum = 0;             ///< fighter draws towards the A-grade pity
  int snum = 0;             ///< fighter draws towards the S-grade pity
  int mjnum = 0;            ///< scroll draws towards the rare-scroll pity
  int gznum = 0;            ///< fighter draws in the current rebate cycle
  bool f1 = false;          ///< rebate for 10 draws claimed
  bool f2 = false;          ///< rebate for 20 draws claimed
  bool f3 = false;          ///< rebate for 50 draws claimed
  int buynum = 0;           ///< fragment purchases left today
  int nowbgm = 0;           ///< chosen music track
  int nowmap = 0;           ///< chosen stage map
  int nowcover = 0;         ///< chosen menu cover
  float bhealth = 0;        ///< the boss's remaining health
  float bnumber = 0;        ///< boss tries left
  bool bprice = false;      ///< the boss reward is claimed
  bool bresetting = false;  ///< the boss was reset in this seven-day cycle
  bool email = false;       ///< holiday mail waiting
  int 攻击 = 0;             ///< attack talent level
  int 生命 = 0;             ///< health talent level
  int 暴击 = 0;             ///< crit-rate talent level
  int 暴击1 = 0;            ///< crit-damage talent level
  int 冷却 = 0;             ///< cooldown talent level, 0 to 15
  int 天赋 = 0;             ///< unspent talent points
  bool bug = false;         ///< the lobby's one-time progress reset has run
  bool code1 = false;       ///< gift code 1 redeemed
  bool code2 = false;       ///< gift code 2 redeemed
  bool code3 = false;       ///< gift code 3 redeemed
  bool killb = false;       ///< title: boss beaten with owned fighters only
  bool killt = false;       ///< title: tower floor 150 won
  bool killb1 = false;      ///< boss beaten without the owned-only rule
  std::vector<bool> bgm;    ///< music tracks owned
  std::vector<bool> map;    ///< stage maps owned
  std::vector<bool> cover;  ///< menu covers owned

  static void Describe(engine::Schema<Bag>& schema);

  /// The network date of a lobby visit arrived. Runs the daily reset when it is another day than the last
  /// reset, and the seventh-day reset when that reset makes eday2 a multiple of 7. True when the daily reset
  /// ran.
  bool NewDate(int date_year, int date_month, int date_day, int weekday, engine::Random& random);
  /// A new day: mail, the calendar, the daily flags and counters, and the shop's offers.
  void DailyReset(int date_year, int date_month, int date_day, int weekday, engine::Random& random);
  /// Every seventh counted day: rebates, the tower and boss cycles, and the featured draw fighter.
  void SeventhDayReset(engine::Random& random);
  /// Claims the holiday mail; false (and nothing paid) when none waits.
  bool ClaimMail();
};

/// Holiday mail is raised on these days (month, day).
bool IsMailDay(int month, int day);
/// Which mail text a date shows, or -1 when it has none of its own.
int MailTextIndex(int month, int day);

/// Options and the running trial.
struct Settings {
  static constexpr const char* kRecordKind = "Settings";

  bool isphone = false;   ///< touch controls on
  bool islight = false;   ///< the stage's light effect is shown
  int coin = 0;           ///< trial coins
  int floor = 0;          ///< current trial floor, 1 to 22 (22: all floors cleared)
  int plnum = 0;          ///< chosen trial character, index into Information.pl1; 0 while no trial runs
  int plnum1 = 0;         ///< the form the trial character fights as
  int mjnum = 0;          ///< the trial scroll (0: none)
  int tlnum = 0;          ///< the trial summon (0: none)
  float now = 0;          ///< the trial character's current health
  float sound = 0;        ///< music volume
  std::vector<int> card;  ///< ids of the trial cards owned, in the order taken
  bool per = false;       ///< the Perrow trial character is unlocked
  bool jor = false;       ///< the Jorvath trial character is unlocked
  bool zandor = false;    ///< the Zandor trial character is unlocked
  bool go = false;        ///< three further trial characters are unlocked
  bool 幻1 = false;       ///< trial title: the last floor cleared with a character other than 7 and 8
  bool dv = false;        ///< trial title: the last floor cleared with trial character 7
  bool lq = false;        ///< trial title: the last floor cleared with trial character 8

  static void Describe(engine::Schema<Settings>& schema);
};

/// Key bindings of both players (engine::keys codes) and where the on-screen buttons sit.
struct KeyBorad {
  static constexpr const char* kRecordKind = "KeyBorad";

  // First player's nine actions: attack, U, I, ultimate, scroll (E), summon (Q), G, H, escape (T).
  int j = 0, u = 0, i = 0, o = 0, k = 0, l = 0, g = 0, h = 0, t = 0;
  // The same nine actions of the second player.
  int j1 = 0, u1 = 0, i1 = 0, o1 = 0, k1 = 0, l1 = 0, g1 = 0, h1 = 0, t1 = 0;
  // First player's up, left, down and right.
  int w1 = 0, a1 = 0, s1 = 0, d1 = 0;
  // Second player's up, left, down and right.
  int w2 = 0, a2 = 0, s2 = 0, d2 = 0;
  /// Local positions of the on-screen buttons, in the order of the touch layout.
  std::vector<engine::Vec3> bu;

  static void Describe(engine::Schema<KeyBorad>& schema);
};

}  // namespace game
