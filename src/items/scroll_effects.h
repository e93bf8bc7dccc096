#pragma once
// Scroll effects: behaviours on the templates that a scroll use spawns at its owner (through the template's
// root Mjlr, which names the owner and its side). They refund cooldowns, guard, steady or heal the owner,
// give super armour, enrage or infuriate the owner's side, grant ultimate points, carry the owner to a marker
// or strike the foe from above. Five of them scale with the scroll's stars in ranked play
// (items/star_rule.h). The poison of the poison arena sits here too: it hurts the fighter it is put on.
#include "battle/attack.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/schema.h"
#include "items/star_rule.h"
#include "state/information.h"

namespace game {

class Player;

/// Cooldown refund ("fu", again): the owner's running U and I cooldowns lose the share `d` of their lengths.
class 复 : public engine::Component {
 public:
  engine::Ref<Mjlr> mj;                     ///< the template's root link
  engine::RecordRef<MijuanInformation> m1;  ///< the scroll entry, for the star table
  float d = 0.54f;                          ///< share of the cooldown lengths refunded

  static const StarTable kTable;  ///< the value by match, side and stars
  static void Describe(engine::Schema<复>& schema);
  void Prepare() override;
};

/// Guard ("yu", ward off): the owner takes a fifth of the damage for `tim` seconds; the object goes with it.
class 御 : public engine::Component {
 public:
  engine::Ref<Mjlr> mj;                     ///< the template's root link
  float tim = 10;                           ///< guard seconds
  engine::RecordRef<MijuanInformation> m1;  ///< the scroll entry, for the star table

  static const StarTable kTable;  ///< the value by match, side and stars
  static void Describe(engine::Schema<御>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Perseverance ("yi li"): for `tim` seconds the owner takes a little less damage; slow and vulnerability
/// are cleansed at once. The object goes when the perseverance runs out.
class 毅力 : public engine::Component {
 public:
  float tim = 26;                           ///< perseverance seconds
  engine::Ref<Mjlr> mj;                     ///< the template's root link
  engine::RecordRef<MijuanInformation> m1;  ///< the scroll entry, for the star table

  static const StarTable kTable;  ///< the value by match, side and stars
  static void Describe(engine::Schema<毅力>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Heal ("huo", live): the owner gains `health` at once; the object goes at once.
class 活 : public engine::Component {
 public:
  float health = 2000;                      ///< health restored
  engine::Ref<Mjlr> mj;                     ///< the template's root link
  engine::RecordRef<MijuanInformation> m1;  ///< the scroll entry, for the star table

  static const StarTable kTable;  ///< the value by match, side and stars
  static void Describe(engine::Schema<活>& schema);
  void Prepare() override;
};

/// Super armour ("ba ti", tyrant body) for `tim` seconds; the object shows while the armour and its own
/// copy of the time both last.
class 霸体 : public engine::Component {
 public:
  engine::Ref<Mjlr> mj;                     ///< the template's root link
  float tim = 3;                            ///< super-armour seconds
  float tim2 = 0;                           ///< seconds this effect still shows
  engine::RecordRef<MijuanInformation> m1;  ///< the scroll entry, for the star table

  static const StarTable kTable;  ///< the value by match, side and stars
  static void Describe(engine::Schema<霸体>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Rage ("nu", anger): the owner's side hits 12 % harder for `tim1` seconds; the rage visual goes on the
/// owner.
class 怒 : public engine::Component {
 public:
  engine::Ref<Mjlr> mjlr;              ///< the template's root link
  float tim1 = 8;                      ///< rage seconds
  engine::Asset<engine::Template> nu;  ///< the rage visual, put on the owner

  static void Describe(engine::Schema<怒>& schema);
  void Prepare() override;
};

/// Fury ("bao nu", burst of anger): for `tim` seconds the owner's side hits many times harder; the object
/// goes after that time.
class 暴怒 : public engine::Component {
 public:
  float tim = 1;           ///< fury seconds
  engine::Ref<Mjlr> mjlr;  ///< the template's root link

  static void Describe(engine::Schema<暴怒>& schema);
  void Prepare() override;
};

/// Chakra ("cha ke la"): the side of the parent object's link gains two ultimate points, unless it only shows
/// (`isadd` cleared by the chakra well that spawned it).
class 查克拉 : public engine::Component {
 public:
  bool isadd = true;  ///< grants the points

  static constexpr int kPoints = 2;
  static void Describe(engine::Schema<查克拉>& schema);
  void Prepare() override;
};

/// Space-time jump ("shi kong jian"): shows `t1` where it starts, carries the owner to the marker `tr` after
/// `tim` seconds, and shows `t2` on the owner as it arrives.
class 时空间 : public engine::Component {
 public:
  float tim = 0.2f;                    ///< delay before the jump
  engine::Ref<engine::Object> tr;      ///< the destination marker
  engine::Asset<engine::Template> t1;  ///< shown at the start
  engine::Asset<engine::Template> t2;  ///< shown at the arrival
  engine::Ref<Mjlr> mj;                ///< the template's root link

  static constexpr float kArrivalDelay = 0.05f;  ///< seconds between the jump and the arrival's picture
  static void Describe(engine::Schema<时空间>& schema);
  void Prepare() override;

 protected:
  /// Side hand-off to what shows at the start; none for the plain jump.
  virtual void AtStart(engine::Object& shown);
  engine::Routine Jump();
  engine::Routine Arrive();
};

/// The space-time jump whose start picture is an attack object of the owner's side: the jump leaves a burst
/// behind that hits the foe.
class 时空间1 : public 时空间 {
 public:
  static void Describe(engine::Schema<时空间1>& schema);

 protected:
  void AtStart(engine::Object& shown) override;
};

/// Lightning strike ("lei dian ji"): the strike `t` falls on the foe when the foe is within `x` and `y` of
/// this object, else where this object stands.
class 雷电击 : public engine::Component {
 public:
  float x = 4;                        ///< reach along the stage
  float y = 1.2f;                     ///< reach in depth
  engine::Asset<engine::Template> t;  ///< the strike
  engine::Ref<Mjlr> mj;               ///< this object's link, taken at the first frame
  engine::Ref<engine::Object> tr;     ///< the foe's root, taken at the first frame

  static void Describe(engine::Schema<雷电击>& schema);
  void Prepare() override;
};

/// A burn on a fighter ("se huo", fire): hurts the fighter it is put under by `damage` at each of its
/// clip's `Hurt` events, with no factor, and goes after `tim` seconds. The poison arena puts one on both
/// fighters for the whole battle.
class Se_huo : public engine::Component {
 public:
  float tim = 1;          ///< seconds it lasts
  float damage = 0;       ///< damage at each Hurt event
  engine::Ref<Player> p;  ///< the fighter it hurts

  static void Describe(engine::Schema<Se_huo>& schema);
  void Prepare() override;
  void Hurt();
};

}  // namespace game
