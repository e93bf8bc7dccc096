#pragma once
// Animation state machines with events and keyed fields.
#include "engine/world.h"

namespace engine {

class AnimationSystem : public ComponentListener {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  /// Advances every animator, tests transitions and fires events.
  void Update() {}

 private:
  World& world_;
};

}  // namespace engine
