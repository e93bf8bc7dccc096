#pragma once
// Attack objects: trigger areas that carry one damage record and apply it to the opposing fighters they
// touch. A hit needs two overlaps: the object's own collider on a fighter's body (tag "Player1"), and its
// lane child `lr1` (child 0) on that fighter's root box (tag "Player"). Contacts are collected in physics
// steps; hits are applied in the object's frame step, written once here as ForEachNewHit.
#include <functional>
#include <vector>

#include "engine/audio.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/schema.h"
#include "engine/sprite.h"

namespace game {

class Player;
class lr1;

/// Base of every attack object of every fighter and item.
class lr : public engine::Component {
 public:
  bool lra = false;  ///< the owner's side: only the other side's fighters are collected
  int kind = 0;      ///< hit kind: 1 spares stealth bodies, 2 and 3 skip combo protection, 2 an ultimate
  int type = 0;      ///< collider filter: 1 boxes, 2 boxes and polygons (0 becomes 1)
  float damage = 0;  ///< base damage
  float jiang = 0;   ///< stun time, seconds
  float adddamagetime = 0;     ///< vulnerability time given to the victim
  float dashpower = 0;         ///< knock-back speed, unsigned
  float dashtime = 0;          ///< knock-back time
  float jianzhen = 0;          ///< hit-stop time given to the victim
  float high = 0;              ///< launch height of any victim
  float high2 = 0;             ///< launch of an airborne victim when high is 0 (0.08 when this is 0 too)
  float high3 = 0;             ///< launch of an airborne or downed victim only; replaces the other two
  float zhua1 = 0;             ///< grab time; a grab stuns and launches through super armour
  float cshak = 0.4f;          ///< camera shake amplitude
  float cshakt = 0.12f;        ///< camera shake time
  bool pobati = false;         ///< armour break: its grab does not arm the forced stand-up
  bool u = false, i = false;   ///< a U / I skill hit that can earn the owner's side one point
  engine::Ref<game::lr1> lr1;  ///< the lane child
  engine::Asset<engine::Template> tx;       ///< hit effect
  engine::Asset<engine::SoundClip> sound;   ///< hit sound
  engine::RefSet<Player> oth;               ///< opposing fighters whose body touches this object
  engine::RefSet<Player> doth;              ///< fighters already damaged by this object
  engine::RefSet<engine::Object> othwhere;  ///< bodies of touching fighters that can be grabbed
  float dp = 0;                             ///< knock-back speed signed by this object's facing
  engine::Ref<engine::AudioSource> sounda;  ///< the shared sound source (tag "Sound")

  static void Describe(engine::Schema<lr>& schema);

  void Init() override;
  void Prepare() override;
  void Tick() override;
  void ContactStay(engine::Collider& other) override;
  void ContactExit(engine::Collider& other) override;

  /// Applies the damage record to a fighter.
  void Damage(Player& t);
  /// On-hit effects: points, hit effect, sound and launch.
  void Jump(Player& t);
  /// Grab claim: claims `t` for `t1` when it has no holder; true when its holder is t1 or t2 and it can be
  /// grabbed here.
  bool Find1(Player& t, engine::Object* t1, engine::Object* t2 = nullptr);
  bool Find2(Player& t) const;  ///< `t` is in the lane
  bool Find3(Player& t) const;  ///< `t` touches this object
  bool Find4(Player& t) const;  ///< `t` can be grabbed here

  /// The hit loop: calls `hit` once for each touching fighter in the lane not yet damaged by this object.
  void ForEachNewHit(const std::function<void(Player&)>& hit);
  /// The plain hit: damage, knock-back along this object's facing, then the on-hit effects.
  void StandardHit(Player& victim);

  /// What a hold renews on a captive every frame.
  struct Hold {
    float stun = 0;  ///< stun renewed, seconds
    float grab = 0;  ///< grab time added, seconds (a frame or a little more)
  };
  /// Keeps a captive standing and held: a forced stand, then a hit of no damage that renews stun and grab.
  void HoldStanding(Player& captive, Hold hold);
  /// Renews stun and grab on a captive without standing it up.
  void HoldInPlace(Player& captive, Hold hold);
  /// Pins a captive's root to a point on the stage plane.
  static void PinRoot(Player& captive, engine::Vec2 at);
  /// Lets captives go with a launch of this height and kind.
  static void Release(std::vector<engine::Ref<Player>>& captives, float height, int kind);
};

/// The lane child of an attack object: the fighters whose root box it touches.
class lr1 : public engine::Component {
 public:
  engine::RefSet<Player> p1a;  ///< opposing fighters whose root box touches the lane
  engine::Ref<game::lr> lr;    ///< the parent attack object

  static void Describe(engine::Schema<lr1>& schema);
  void Prepare() override;
  void Tick() override;
  void ContactStay(engine::Collider& other) override;
  void ContactExit(engine::Collider& other) override;
};

/// A plain attack object: hits each fighter once while its collider stays on; switching it off re-arms it.
class Attack : public lr {
 public:
  engine::Ref<engine::Collider> box;  ///< its own collider
  int c = 0;                          ///< hits landed

  static void Describe(engine::Schema<Attack>& schema);
  void Init() override;
  void Tick() override;
};

/// A plain attack object that hits each fighter once for its whole life.
class OnceSkill : public lr {
 public:
  engine::Ref<engine::Collider> box;  ///< its own collider
  int b = 0, c = 0;                   ///< not used

  static void Describe(engine::Schema<OnceSkill>& schema);
  void Init() override;
  void Tick() override;
};

/// The link at the root of every spawned scroll or summon effect: owner, side and its attack objects.
class Mjlr : public engine::Component {
 public:
  engine::Ref<lr> mj, mj1, mj2;  ///< up to three attack objects that take the side
  bool lra = false;              ///< the owner's side
  engine::Ref<Player> pl;        ///< the owner
  bool isadd = false;            ///< trial scroll bonus

  static void Describe(engine::Schema<Mjlr>& schema);
  void Prepare() override;
};

/// The panda summon's link: also spawns its follower on the owner.
class 熊猫 : public Mjlr {
 public:
  engine::Asset<engine::Template> bt;  ///< the follower

  static void Describe(engine::Schema<熊猫>& schema);
  void Prepare() override;
};

/// A thrown group: hands its side to the attack objects of the throw.
class 脱手 : public engine::Component {
 public:
  bool lra = false;                    ///< side
  engine::Asset<engine::Picture> pic;  ///< icon of the thrown skill
  std::vector<engine::Ref<lr>> l;      ///< the attack objects of the throw

  static void Describe(engine::Schema<脱手>& schema);
  void Prepare() override;
};

}  // namespace game
