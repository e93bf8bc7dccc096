#pragma once
// Trigger physics: bodies that the rules move themselves, colliders that report overlaps, and walls.
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

/// Base of every collider. Contacts are reported to the components of the collider's own object.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>&) {}
};

class PhysicsWorld : public ComponentListener {
 public:
  explicit PhysicsWorld(World& world) : world_(world) {}
  /// One fixed step after the components' PhysicsTick: moves bodies, applies walls, reports contacts.
  void Step() {}
  /// Ends at once the contacts of colliders that were disabled, deactivated or destroyed.
  void Flush() {}

 private:
  World& world_;
};

}  // namespace engine
