#pragma once
// Passive effects: behaviours on templates spawned under a fighter before the battle starts (a scroll's
// passive script, a trial card's effect, a special arena's effect). Each finds its fighter as the Player on
// its parent object. Some switch on a flag that the fighter or the battle system acts on; the one-shot ones
// change the fighter once and remove themselves; the periodic ones fire once every period plus one frame.
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "state/information.h"

namespace game {

class Player;

/// Card flags ("qiang hua", strengthen): each flag that is set switches on the same flag of the fighter
/// (`强化1` the fighter's `强化`, `超级` the battle system's); clear ones leave the fighter's as they are.
class 强化 : public engine::Component {
 public:
  bool 充能 = false;    ///< a scroll use gives a point
  bool 强化1 = false;   ///< a scroll use gives 0.5 s invincibility
  bool 散 = false;      ///< a scroll use spawns the scatter hitbox
  bool 手里剑 = false;  ///< a scroll use spawns a thrown-weapon group
  bool 治愈 = false;    ///< a scroll use heals 5 % of the maximum
  bool 御 = false;      ///< the ultimate spawns the guard effect
  bool 超级 = false;    ///< the left side's ultimate costs one point less
  bool 复活 = false;    ///< one revive per match

  static void Describe(engine::Schema<强化>& schema);
  void Prepare() override;
};

/// Shorter skill cooldowns ("fu", again): the U and I cooldown lengths lose 6 %, down to whole seconds.
class 复1 : public engine::Component {
 public:
  engine::Ref<Player> p;  ///< its fighter

  static void Describe(engine::Schema<复1>& schema);
  void Prepare() override;
};

/// A replacement scroll ("shi kong jian", space-time) for the fighters who travel through space: under
/// Zandor, Raskel or Raskel2 the scroll becomes `s` and both skill cooldowns lose a second.
class 时空间2 : public engine::Component {
 public:
  engine::RecordRef<MijuanInformation> s;  ///< the replacement scroll

  static void Describe(engine::Schema<时空间2>& schema);
  void Prepare() override;
};

/// Scroll volley ("mi juan lian fa"): switches on the fighter's chance of a scroll use without cooldown.
class 秘卷连发 : public engine::Component {
 public:
  engine::Ref<Player> pl;  ///< its fighter

  static void Describe(engine::Schema<秘卷连发>& schema);
  void Prepare() override;
};

/// Self-healing ("zi dong yu he"): switches on the fighter's chance to heal when hit.
class 自动愈合 : public engine::Component {
 public:
  engine::Ref<Player> pl;  ///< its fighter

  static void Describe(engine::Schema<自动愈合>& schema);
  void Prepare() override;
};

/// Mirrad's cells: the battle system's six-point mode, so the left side may hold six ultimate points.
class Mirrad细胞 : public engine::Component {
 public:
  engine::Ref<Player> pl;  ///< its fighter

  static void Describe(engine::Schema<Mirrad细胞>& schema);
  void Prepare() override;
};

/// The sage's gift ("xian ren", immortal): the fighter's side gains an ultimate point every period.
class 仙人 : public engine::Component {
 public:
  float tim = 10;          ///< period, seconds
  engine::Ref<Player> pl;  ///< its fighter
  float tim1 = 0;          ///< seconds counted toward the period

  static void Describe(engine::Schema<仙人>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Kelmi's art: heals the fighter by `hea` every period.
class Kelmi之术 : public engine::Component {
 public:
  float tim = 5;           ///< period, seconds
  float hea = 500;         ///< health given each period
  engine::Ref<Player> pl;  ///< its fighter
  float tim1 = 0;          ///< seconds counted toward the period

  static void Describe(engine::Schema<Kelmi之术>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Veyru's ward: the fighter is invincible for at least `tim3` seconds every period.
class Veyru : public engine::Component {
 public:
  float tim = 10;          ///< period, seconds
  float tim3 = 1;          ///< invincible seconds each period
  engine::Ref<Player> pl;  ///< its fighter
  float tim1 = 0;          ///< seconds counted toward the period

  static void Describe(engine::Schema<Veyru>& schema);
  void Prepare() override;
  void Tick() override;
};

/// A spawner ("sheng cheng", generate): spawns `k` under the fighter every period, owned by the fighter.
class 生成 : public engine::Component {
 public:
  float tim = 10;                     ///< period, seconds
  engine::Asset<engine::Template> k;  ///< spawned each period
  float tim1 = 0;                     ///< seconds counted toward the period
  engine::Ref<Player> pl;             ///< its fighter

  static void Describe(engine::Schema<生成>& schema);
  void Prepare() override;
  void Tick() override;
};

/// A chakra well ("cha ke la"): every period the fighter's side gains a point and the chakra visual shows.
class 查克拉1 : public engine::Component {
 public:
  float tim = 10;                       ///< period, seconds
  engine::Asset<engine::Template> ckl;  ///< the chakra visual; it grants nothing itself
  float tim2 = 0;                       ///< seconds counted toward the period

  static void Describe(engine::Schema<查克拉1>& schema);
  void Tick() override;
};

/// The boxing king ("quan wang"): the fighter is sealed for the whole battle and fights with fists only.
class 拳王 : public engine::Component {
 public:
  engine::Ref<Player> pl;  ///< its fighter

  static void Describe(engine::Schema<拳王>& schema);
  void Prepare() override;
  void Tick() override;
};

/// One step of a period of `period` seconds: counts `counted` up while below the period; once it has
/// reached the period it starts again at 0 and the step reports that the effect fires (so an effect fires
/// once every period plus one frame).
bool PeriodStep(float& counted, float period, float dt);

}  // namespace game
