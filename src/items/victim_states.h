#pragma once
// States that an item hit leaves on the fighter it hits: the object is a child of the fighter's body, finds
// its fighter through its parent at its first frame, holds the state every frame and goes when it ends.
#include "engine/animation.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/sprite_renderer.h"
#include "state/information.h"

namespace game {

class Player;

/// A freeze ("dong xue", frozen snow): holds its fighter stunned and grabbed inside the ice until the time
/// runs out or, after the first 0.2 s, its health changes; then the fighter is thrown up out of the ice.
class 冻雪1 : public engine::Component {
 public:
  float t = 1.6f;                           ///< freeze seconds left
  float t1 = 0;                             ///< seconds since the start; -10000 once `h` is recorded
  engine::Ref<engine::SpriteRenderer> s;    ///< the ice overlay, showing the fighter's look tinted
  engine::Ref<Player> pl;                   ///< the frozen fighter
  engine::Ref<engine::SpriteRenderer> s1;   ///< that fighter's sprite renderer
  float h = 0;                              ///< the fighter's health recorded after 0.2 s
  engine::RecordRef<MijuanInformation> m1;  ///< the caster's scroll entry, for the star table

  static constexpr float kSettle = 0.2f;      ///< seconds in which a health change does not break the ice
  static constexpr float kRecorded = -10000;  ///< `t1` once the health is recorded

  static void Describe(engine::Schema<冻雪1>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;
};

/// The frog curse ("wa bian", frog change): the fighter plays the frog animation set, slowed and taking extra
/// damage, until the time runs out while nothing holds it and it is not invincible.
class 蛙变 : public engine::Component {
 public:
  float tim = 5;                            ///< curse seconds left
  engine::Asset<engine::Template> y;        ///< spawned where the fighter stands when the curse ends
  engine::Asset<engine::AnimationSet> wb;   ///< the frog animation set (named "蛙变")
  engine::Asset<engine::AnimationSet> pla;  ///< the fighter's own animation set, put back at the end
  engine::Ref<Player> pl;                   ///< the cursed fighter
  bool issame = false;                      ///< the fighter was a frog already: this curse does nothing

  static constexpr float kHoldFactor = 1.1f;  ///< slow and vulnerability are kept at this many frames

  static void Describe(engine::Schema<蛙变>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;
};

/// A burn mark ("hao yan shi", great flame arrow): shows while its fighter's vulnerability lasts.
class 豪炎矢1 : public engine::Component {
 public:
  engine::Ref<Player> p;  ///< the burning fighter

  static void Describe(engine::Schema<豪炎矢1>& schema);
  void Prepare() override;
  void Tick() override;
};

/// A rage mark ("sha yu", shark): shows while its fighter's side is enraged.
class 鲨鱼1 : public engine::Component {
 public:
  engine::Ref<Player> p;  ///< its fighter

  static void Describe(engine::Schema<鲨鱼1>& schema);
  void Prepare() override;
  void Tick() override;
};

}  // namespace game
