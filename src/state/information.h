#pragma once
// The one game-state record of the run, the catalogue entries it lists, and the stat formulas.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/content.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "state/save_files.h"
#include "state/saved_records.h"

namespace game {

/// One fighter of the catalogue.
struct PlayerInformation {
  static constexpr const char* kRecordKind = "PlayerInformation";

  std::string playername;                        ///< display name
  std::string playertag;                         ///< short tag line under the name
  engine::Asset<engine::Picture> playersprite;   ///< preview of a side's first pick on the selection screen
  engine::Asset<engine::Picture> playersprite2;  ///< small portrait
  engine::Asset<engine::Picture> playersprite3;  ///< large portrait
  engine::Asset<engine::Template> player;        ///< the fighter spawned in battle
  PlayerData data;                               ///< owned, fragments, star (saved as "pl<k>.txt")
  bool ischaofan = false;                        ///< offered in the weekend special arena
  int type = 0;                                  ///< grade 1, 2 or 3
  std::string intr;                              ///< description

  static void Describe(engine::Schema<PlayerInformation>& schema);
};

/// One secret scroll of the catalogue. The entry named "None" stands for no scroll.
struct MijuanInformation {
  static constexpr const char* kRecordKind = "MijuanInformation";

  float tim = 0;                           ///< base cooldown after use, seconds
  bool isgen = false;                      ///< the effect is attached to the fighter and moves with it
  bool sweep = false;                      ///< the computer opponent may use it within x and y
  float x = 0;                             ///< horizontal distance to the foe for the computer opponent
  float y = 0;                             ///< vertical distance likewise
  engine::Asset<engine::Picture> sprite;   ///< icon
  engine::Asset<engine::Template> mijuan;  ///< the effect spawned on use
  engine::Asset<engine::Template> script;  ///< passive effect spawned under the fighter in battle
  PlayerData data;                         ///< owned, fragments, star (saved as "mj<i>.txt")
  std::string intr;                        ///< description

  static void Describe(engine::Schema<MijuanInformation>& schema);
};

/// One summon of the catalogue.
struct TonglingInformation {
  static constexpr const char* kRecordKind = "TonglingInformation";

  bool sweep = false;                        ///< the computer opponent may use it within x and y
  float x = 0;                               ///< horizontal use distance for the computer opponent
  float y = 0;                               ///< vertical use distance
  engine::Asset<engine::Picture> sprite;     ///< icon
  engine::Asset<engine::Template> tongling;  ///< the summon spawned on use
  PlayerData data;                           ///< owned, fragments, star (saved as "tl<j>.txt")
  std::string intr;                          ///< description

  static void Describe(engine::Schema<TonglingInformation>& schema);
};

/// A trial card. Its record name matters: see the card names below.
struct 卡牌 {
  static constexpr const char* kRecordKind = "卡牌";

  float 攻击 = 0;                          ///< attack bonus, percentage points
  float 生命 = 0;                          ///< health bonus
  float 暴击 = 0;                          ///< crit-rate bonus
  float 暴击伤害 = 0;                      ///< crit-damage bonus
  float 奥义 = 0;                          ///< ultimate bonus, percentage points
  float 秘卷 = 0;                          ///< scroll bonus, percentage points
  float 冷却1 = 0;                         ///< first cooldown bonus, percentage points
  float 冷却2 = 0;                         ///< second cooldown bonus
  float 冷却3 = 0;                         ///< third cooldown bonus (the scroll's)
  bool isgold = false;                     ///< gold card
  int coin = 0;                            ///< price in the trial shop
  int num = 0;                             ///< which of seven icons shows it
  int num1 = 0;                            ///< the card's id, its index in Information.card
  engine::Asset<engine::Template> effect;  ///< battle effect while owned in the trial; usually none
  int pl = 0;                              ///< when not 0, taking it sets Settings.plnum1
  int mj = 0;                              ///< when not 0, taking it sets Settings.mjnum
  int tl = 0;                              ///< when not 0, taking it sets Settings.tlnum
  std::string inf;                         ///< description

  static void Describe(engine::Schema<卡牌>& schema);
};

/// A trial fighter row: the catalogue fighter it fights as, and its base figures.
struct 试炼人物 {
  static constexpr const char* kRecordKind = "试炼人物";

  engine::RecordRef<PlayerInformation> p;  ///< the catalogue fighter
  int 攻击 = 0;                            ///< base attack, percent
  int 生命 = 0;                            ///< base health
  int 暴击 = 0;                            ///< base crit rate
  int 暴伤 = 0;                            ///< base crit damage

  static void Describe(engine::Schema<试炼人物>& schema);
};

/// Trial card ids and names that the formulas compare.
namespace cards {
constexpr int kNoCrit = 87;  ///< owned: the crit rate is gone and the cards' crit bonuses go into attack
constexpr int kFunnyThousand =
    108;  ///< owned: each of the three cards named below is worth 1000 in its figure
inline constexpr const char* kFunnyAttack = "滑稽·一";
inline constexpr const char* kFunnyScroll = "滑稽·二";
inline constexpr const char* kFunnyUltimate = "滑稽·三";
}  // namespace cards

/// The game state of the whole run: the match hand-off, the mode, the catalogues and the formulas.
struct Information {
  static constexpr const char* kRecordKind = "Information";
  template <class T>
  using Refs = std::vector<engine::RecordRef<T>>;

  bool isai = false;                     ///< the right side is the computer
  Refs<PlayerInformation> l;             ///< left team in battle order
  Refs<PlayerInformation> r;             ///< right team
  Refs<PlayerInformation> lrz;           ///< left line-up as chosen, for the versus screen
  Refs<PlayerInformation> rrz;           ///< right line-up as chosen
  Refs<MijuanInformation> lm;            ///< left scrolls
  Refs<MijuanInformation> rm;            ///< right scrolls
  Refs<TonglingInformation> lt;          ///< left summons
  Refs<TonglingInformation> rt;          ///< right summons
  float lh = 0;                          ///< left health carried into the next round
  float rh = 0;                          ///< right health carried into the next round
  float bhealth = 0;                     ///< the boss's maximum health
  int lay = 0;                           ///< left ultimate points carried into the next round
  int ray = 0;                           ///< right ultimate points
  float ln = 0;                          ///< left energy carried into the next round
  float rn = 0;                          ///< right energy
  float ladd = 0;                        ///< factor on the damage the left side deals (tower, trial, boss)
  float radd = 0;                        ///< the same for the right side
  int loading = 0;                       ///< result code for the "Loading" scene
  int time = 0;                          ///< round number, 1 for the first
  int gamemode = 0;                      ///< game mode 0 to 9
  bool istrain = false;                  ///< training
  bool isalone = false;                  ///< one fighter a side instead of three
  bool isget = false;                    ///< only owned fighters, scrolls and summons may be chosen
  bool ischaofan = false;                ///< the weekend special arena
  bool l毅力 = false;                    ///< the left side's once-a-match survival is spent
  bool r毅力 = false;                    ///< the right side's likewise
  std::string sound;                     ///< name of an authored audio source; nothing reads it
  engine::RecordRef<Bag> bag;            ///< the saved progress
  engine::RecordRef<Settings> settings;  ///< the saved options and trial run
  std::vector<int> a碎片;        ///< fragments a grade-3 fighter needs for its next star, by current star
  std::vector<int> b碎片;        ///< the same for grade 2
  std::vector<int> c碎片;        ///< the same for grade 1
  std::vector<int> 通灵;         ///< the same for a summon
  std::vector<int> 秘卷;         ///< the same for a secret scroll
  Refs<PlayerInformation> pl;    ///< fighter catalogue; the index names "pl<k>.txt" and never changes
  Refs<MijuanInformation> mj;    ///< scroll catalogue ("mj<i>.txt")
  Refs<TonglingInformation> tl;  ///< summon catalogue ("tl<j>.txt")
  std::vector<engine::Asset<engine::SoundClip>> bgm;  ///< background music; Bag.nowbgm indexes it
  Refs<试炼人物> pl1;                                 ///< trial fighters; Settings.plnum indexes them
  Refs<卡牌> card;                                    ///< every trial card; the index is the card's id
  Refs<卡牌> ncard;   ///< ordinary cards offered after a trial floor and in the trial shop
  Refs<卡牌> gcard;   ///< gold cards offered likewise
  Refs<卡牌> mjcard;  ///< scroll cards offered after the first trial floor

  /// What this run knows of each save file; not authored and not saved.
  SaveBook save_book;

  static void Describe(engine::Schema<Information>& schema);

  // Lobby ratings, from every star of the catalogues and the talents of the bag.
  std::int32_t 攻击() const;                      ///< attack rating
  std::int32_t 生命() const;                      ///< health rating
  std::int32_t 暴击() const;                      ///< crit rating
  std::int32_t 暴击1() const;                     ///< crit-damage rating
  std::int32_t 默认攻击() const { return 200; }   ///< the attack rating the tower and boss factors divide by
  std::int32_t 默认生命() const { return 1000; }  ///< the health rating the battle's health divides by

  // Trial figures, from the trial fighter row of Settings.plnum and the cards owned.
  float 攻1() const;  ///< trial attack, percent
  float 生1() const;  ///< trial health
  float 暴1() const;  ///< trial crit rate
  float 伤1() const;  ///< trial crit damage
  float 秘1() const;  ///< trial scroll factor, percent
  float 奥1() const;  ///< trial ultimate factor, percent
  float 冷1() const;  ///< trial U-cooldown factor, percent
  float 冷2() const;  ///< trial I-cooldown factor, percent
  float 冷3() const;  ///< trial scroll-cooldown factor, percent

 private:
  const 试炼人物& TrialRow() const;
  const 卡牌& Card(int id) const;
  bool Owns(int id) const;
};

}  // namespace game
