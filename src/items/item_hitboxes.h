#pragma once
// The attack objects that scrolls carry: each adds a status or a hold to the usual damage record of `lr`.
// They sit on a scroll's template under its `Mjlr`, which hands them the owner's side. Every frame they run
// the item hit step: the base upkeep, then each touching fighter in the lane that this object has not hit
// yet takes the damage, the knock-back and the on-hit effects, and the class's own extra. Most re-arm: once
// their collider is switched off (by their animation), every fighter may be hit again. The states they
// leave on a victim (freeze, frog, burn) are in items/victim_states.h.
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/schema.h"

namespace game {

class Player;

/// Freeze ("dong xue", frozen snow): knocks back and launches, and a fighter it can claim takes the damage
/// and is locked in ice by the freeze state `dx`. A fighter already held by something else is only pushed.
class 冻雪 : public lr {
 public:
  engine::Asset<engine::Template> dx;  ///< the freeze state ("冻雪2", its root carries 冻雪1)
  engine::Ref<engine::Collider> box;   ///< own collider, taken at creation

  static void Describe(engine::Schema<冻雪>& schema);
  void Init() override;
  void Tick() override;
};

/// Seal ("feng yin"): each hit seals the fighter's skills, scrolls and summons for `k` seconds; the seal
/// mark `fy` is put on a fighter the first time this object hits it. The clip's event `t2` lets the
/// camera go back to following the fight.
class 封印 : public lr {
 public:
  float k = 3;                             ///< seal seconds given on each hit
  engine::Asset<engine::Template> fy;      ///< the seal mark put on a fighter
  engine::Ref<engine::Collider> box;       ///< own collider, taken at the first frame
  engine::RefSet<Player> p;                ///< fighters ever marked by this object
  engine::Ref<CameraFollow> camerafollow;  ///< the battle camera's follow, found at the first frame
  engine::Ref<CameraZoom> camerazoom;      ///< the battle camera's zoom, found at the first frame

  static void Describe(engine::Schema<封印>& schema);
  void Prepare() override;
  void Tick() override;
  /// Animation event: the camera stops holding its fixed point and its zoom.
  void t2();
};

/// Pin ("qian cha", a cutting stuck in the ground): a fighter it can claim is pinned, standing and stunned,
/// at `t` (or `t1` when `z2` is set) while more than 0.1 s of the hold is left; at the end every fighter it
/// still holds is let go with a small hop.
class 扦插 : public lr {
 public:
  engine::Ref<engine::Object> t;       ///< the pin point, whose rotation the pinned roots take
  engine::Ref<engine::Object> t1;      ///< the other pin point
  float tim = 1;                       ///< hold seconds left
  bool z2 = false;                     ///< fighters pinned from now on go to `t1`
  engine::Asset<engine::Template> ad;  ///< put on each pinned fighter (may be unset)
  std::vector<bool> ow;                ///< per pinned fighter: pinned to `t1`
  std::vector<engine::Ref<Player>> p;  ///< the pinned fighters
  engine::RefSet<Player> o1;           ///< fighters already pinned
  engine::Ref<engine::Collider> box;   ///< own collider, taken at creation
  bool z = false;                      ///< a pin has taken hold

  static constexpr float kLetGoSoon = 0.1f;  ///< seconds left below which the pin no longer holds

  static void Describe(engine::Schema<扦插>& schema);
  void Init() override;
  void Tick() override;

 private:
  void Hold();
  void LetGo();
};

/// Dispel ("san", scatter): the owner sheds its slow and its vulnerability when it appears; each hit breaks
/// the fighter's super armour and ends its side's rage.
class 散 : public game::lr {
 public:
  engine::Ref<Mjlr> lr;               ///< the template's link to the owner
  engine::Ref<engine::Collider> box;  ///< its box collider, taken at creation

  static void Describe(engine::Schema<散>& schema);
  void Init() override;
  void Prepare() override;
  void Tick() override;
};

/// Frog curse hitbox ("wa bian", frog change): its first hit turns the fighter into a frog with the curse
/// `w`, when nothing holds that fighter; it never hits a fighter twice.
class 蛙变1 : public lr {
 public:
  engine::Asset<engine::Template> w;  ///< the frog curse put on the fighter
  int c = 0;                          ///< hits made

  static void Describe(engine::Schema<蛙变1>& schema);
  void Tick() override;
};

/// Burn ("hao yan shi", great flame arrow): each hit leaves the fighter vulnerable for `tim` seconds; the
/// burn mark `hys` is put on a fighter the first time this object hits it.
class 豪炎矢 : public lr {
 public:
  engine::Asset<engine::Template> hys;  ///< the burn mark
  float tim = 5;                        ///< vulnerability seconds given on each hit
  engine::Ref<engine::Collider> box;    ///< own collider, taken at creation
  engine::RefSet<Player> p;             ///< fighters ever marked by this object

  static void Describe(engine::Schema<豪炎矢>& schema);
  void Init() override;
  void Tick() override;
};

/// Point drain ("chu mo", exorcism): its first hit takes one ultimate point from the struck side, however
/// many times or fighters it hits afterwards.
class 除魔 : public lr {
 public:
  engine::Ref<engine::Collider> box;  ///< own collider, taken at creation
  int c = 0;                          ///< hits made

  static void Describe(engine::Schema<除魔>& schema);
  void Init() override;
  void Tick() override;
};

/// Registers the hitboxes above.
void RegisterItemHitboxes(engine::Registry& registry);

}  // namespace game
