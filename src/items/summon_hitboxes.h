#pragma once
// The summons' own attack objects: the slug's strike that leaves a healing pool for its side, the shark
// that seizes the foe in its jaws, and the toad that spits a water shot. Each sits on a summon's template,
// whose `Mjlr` gives it its side.
#include <vector>

#include "battle/attack.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/schema.h"

namespace game {

class Player;

/// The slug ("kuo yu"): a strike that hits each fighter once for its whole life, and at its clip's event
/// `cure` a healing pool for its own side.
class 蛞蝓 : public lr {
 public:
  engine::Asset<engine::Template> t;  ///< the healing pool (its root carries `Cure`)
  engine::Ref<engine::Object> w;      ///< where the pool is placed

  static void Describe(engine::Schema<蛞蝓>& schema);
  void Tick() override;
  /// Animation event: places the healing pool at `w` and gives it this object's side.
  void cure();
};

/// The shark ("sha yu"): enrages its owner's side, seizes whom its jaws catch and holds them at its hold
/// point; at its clip's event `Con` it lets go with a launch if it holds anyone, else it turns about and
/// holds later catches at the second point.
class 鲨鱼 : public lr {
 public:
  engine::Ref<engine::Collider> box;   ///< own collider, taken at creation
  std::vector<engine::Ref<Player>> p;  ///< fighters held in the jaws
  engine::Ref<engine::Object> s1;      ///< hold point before the turn
  engine::Ref<engine::Object> s2;      ///< hold point after the turn
  engine::Ref<Mjlr> mjlr;              ///< the summon's link: owner and side
  engine::Asset<engine::Template> nu;  ///< the rage visual put on the owner
  float tim = 0;                       ///< rage seconds given to the owner's side
  bool iss2 = false;                   ///< hold at `s2`

  /// Stun renewed on a held fighter each frame: never more than a second, so none outlives the shark
  /// by longer, even for a fighter that its release cannot launch.
  static constexpr float kHeldStun = 1;
  static constexpr float kHeldGrab = 0.3f;  ///< grab time renewed on a held fighter each frame

  static void Describe(engine::Schema<鲨鱼>& schema);
  void Init() override;
  void Prepare() override;
  void Tick() override;
  void Teardown() override;
  /// Animation event: ends the shark when it holds someone, else turns it about (trigger "co").
  void Con();
};

/// The toad ("ha ma long", toad dragon): no hitbox itself; at its clip's event `fire` it spits a water
/// shot that takes the summon's side.
class 蛤蟆龙 : public engine::Component {
 public:
  engine::Asset<engine::Template> shui;  ///< the water shot (its first child carries the attack object)
  engine::Ref<engine::Object> shuiw;     ///< where the shot is placed
  engine::Ref<Mjlr> mjlr;                ///< the summon's link: its side

  static void Describe(engine::Schema<蛤蟆龙>& schema);
  /// Animation event: spits the water shot.
  void fire();
};

}  // namespace game
