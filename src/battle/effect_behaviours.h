#pragma once
// Small reusable behaviours that templates of attack objects and effects carry as authored data: a hitbox
// that blinks, pull areas, a healing area, afterimages, and plain motions that keep an effect in place,
// upright, turning or moving.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/schema.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace game {

class lr;
class Player;

/// A multi-hit switch ("shan shuo", flicker): after a delay, toggles its own box collider on and off
/// `Blink` times, so an attack object that re-arms while its collider is off hits once per switch-on.
class ShanShuo : public engine::Component {
 public:
  float after = 0;                       ///< scaled seconds before the first toggle
  int Blink = 1;                         ///< number of blinks (each is two toggles)
  float btime = 0.1f;                    ///< scaled seconds between toggles
  int time = 0;                          ///< blinks started so far; reaches `Blink` when done
  engine::Ref<engine::BoxCollider> box;  ///< own collider, taken at the first frame

  static void Describe(engine::Schema<ShanShuo>& schema);
  void Prepare() override;
  /// The blink routine: `count` blinks, `interval` scaled seconds between toggles; ends with the box off.
  engine::Routine blink(int count, float interval);

 private:
  engine::Routine Run();
};

/// Keeps the object a fixed height above its parent ("stay in the sky"), while `isy` is set.
class StaySky : public engine::Component {
 public:
  float y = 0;       ///< height above the parent
  bool isy = false;  ///< active

  static void Describe(engine::Schema<StaySky>& schema);
  void Tick() override;
  void LateTick() override;

 private:
  void Place();
};

/// What the two pull areas share: the fighters of the other side whose root touches the area are drawn
/// toward a goal, unless they are unbreakable, held, or higher than `Y`.
class PullArea : public engine::Component {
 public:
  engine::Ref<game::lr> lr;               ///< the attack object whose side and type apply
  engine::Ref<engine::Object> place;      ///< the pull point
  float Y = 0;                            ///< highest body height that is still pulled
  float speed = 0;                        ///< pull speed, units per second
  float batispeed = 0;                    ///< pull speed of a fighter in super armour
  engine::RefSet<engine::Object> target;  ///< fighter roots in reach, kept by contacts

  static void Describe(engine::Schema<PullArea>& schema);
  void Tick() override;
  void ContactStay(engine::Collider& other) override;
  void ContactExit(engine::Collider& other) override;

 protected:
  /// Where a fighter whose root is at `root` is drawn to.
  virtual engine::Vec2 Goal(engine::Vec2 root) const = 0;
};

/// A pull area ("xi fu", to attract) that draws fighters to its point.
class Xifu : public PullArea {
 public:
  static void Describe(engine::Schema<Xifu>& schema);

 protected:
  engine::Vec2 Goal(engine::Vec2 root) const override;
};

/// A pull area that draws fighters sideways only, to its point's x.
class Xifu2 : public PullArea {
 public:
  static void Describe(engine::Schema<Xifu2>& schema);

 protected:
  engine::Vec2 Goal(engine::Vec2 root) const override;
};

/// Keeps the object's own size `size` in the world whatever the local scale of `target` (its parent).
class scale : public engine::Component {
 public:
  float size = 1;                      ///< the size kept
  engine::Ref<engine::Object> target;  ///< the object whose scale is compensated

  static void Describe(engine::Schema<scale>& schema);
  void LateTick() override;
};

/// A healing area for one side: each fighter of that side whose body it touches is healed once.
class Cure : public engine::Component {
 public:
  bool lra = false;          ///< the side healed
  float health = 0;          ///< health given
  engine::RefSet<Player> p;  ///< fighters already healed, made at the first frame

  static void Describe(engine::Schema<Cure>& schema);
  void Prepare() override;
  void Tick() override;
  void ContactStay(engine::Collider& other) override;
};

/// Keeps the object at the position of `t`.
class Follow : public engine::Component {
 public:
  engine::Ref<engine::Object> t;  ///< the object followed

  static void Describe(engine::Schema<Follow>& schema);
  void Tick() override;
};

/// Keeps the object upright and unturned in the world under a turning parent.
class Always : public engine::Component {
 public:
  static void Describe(engine::Schema<Always>& schema);
  void LateTick() override;
};

/// Keeps its image at its picture's own size times `size` ("reduction").
class Reduction : public engine::Component {
 public:
  float size = 1;                  ///< share of the picture's own size
  engine::Ref<engine::Image> img;  ///< own image, taken at the first frame

  static void Describe(engine::Schema<Reduction>& schema);
  void Prepare() override;
  void LateTick() override;
};

/// Turns the object about z ever faster, on scaled time, at a fixed x angle.
class Rotate : public engine::Component {
 public:
  float speed = 0;        ///< angular acceleration, degrees per second per second
  float x = 0;            ///< the fixed x angle
  float rotateSpeed = 0;  ///< the current z angle, degrees

  static void Describe(engine::Schema<Rotate>& schema);
  void Tick() override;
};

/// Turns the object by a fixed angle about z every physics step.
class KeepRotating : public engine::Component {
 public:
  float speed = 0;  ///< degrees per physics step

  static void Describe(engine::Schema<KeepRotating>& schema);
  void PhysicsTick() override;
};

/// Drives its own 2D body along its right axis for `tim` seconds after a delay of `after`.
class Move : public engine::Component {
 public:
  float tim = 0;                       ///< seconds of motion left
  float after = 0;                     ///< seconds before the motion starts
  float speed = 0;                     ///< units per second
  engine::Ref<engine::Rigidbody> rig;  ///< own 2D body, taken at the first frame

  static void Describe(engine::Schema<Move>& schema);
  void Prepare() override;
  void PhysicsTick() override;
};

/// Afterimages ("can ying"): while spawning is on, leaves a copy of its sprite renderer's current look
/// behind at a fixed interval; the copies fade out, or vanish after `durationTime`.
class 残影 : public engine::Component {
 public:
  bool openGhoseEffect = false;             ///< spawning afterimages
  bool openFade = true;                     ///< fade the afterimages out (else they vanish whole at the end)
  float durationTime = 0.3f;                ///< seconds an afterimage lasts
  float spawnTimeval = 0.05f;               ///< seconds between afterimages
  float spawnTimer = 0;                     ///< seconds since the last one
  engine::Color ghostColor{1, 1, 1, 0.5f};  ///< an afterimage's colour; its alpha is where the fade starts
  int ghostSortingOrder = 0;                ///< an afterimage's sorting order
  engine::Ref<engine::SpriteRenderer> sr;   ///< own sprite renderer, taken at creation
  std::vector<engine::Ref<engine::Object>> ghostList;  ///< afterimages alive

  static void Describe(engine::Schema<残影>& schema);
  void Init() override;
  void Tick() override;

 private:
  void FadeGhosts();
  void SpawnGhost();
};

/// Switches the afterimages of `cy` off after `tim` seconds, then removes itself.
class 残影2 : public engine::Component {
 public:
  engine::Ref<残影> cy;  ///< the afterimages it switches off
  float tim = 0;         ///< seconds left

  static void Describe(engine::Schema<残影2>& schema);
  void Tick() override;
};

/// A hit effect ("da ji te xiao") that takes a random turn about z when it appears.
class 打击特效 : public engine::Component {
 public:
  int z = 360;  ///< the angle range: a whole number of degrees from 0 to z - 1

  static void Describe(engine::Schema<打击特效>& schema);
  void Prepare() override;
};

}  // namespace game
