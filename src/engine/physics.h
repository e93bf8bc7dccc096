#pragma once
// Trigger physics: bodies that the rules move themselves, colliders that report overlaps, walls that keep
// bodies on the stage, and the collision matrix that says which layers meet. See docs/physics.md.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

class Content;
class ShapeSink;

/// The 2D body of a fighter root or of a moving object. No gravity and no drag: each physics step moves the
/// object by velocity x fixed step, or to a queued MovePosition target instead. y is depth on the stage.
/// Walls stop the body when its object has a solid box collider, its footprint (see docs/physics.md).
class Rigidbody : public Component {
 public:
  Vec2 velocity{0, 0};  ///< world units per second

  static void Describe(Schema<Rigidbody>& schema) { schema.Field("velocity", &Rigidbody::velocity); }

  /// The object's world position on the stage plane.
  Vec2 position() const;
  /// Puts the object there at once, keeping its depth z. Walls act on it at the next physics step.
  void SetPosition(Vec2 position);
  /// Moves the object there in the next physics step, in place of that step's velocity. A later call replaces
  /// an earlier one. No step runs at time scale 0, so the move waits until time runs again.
  void MovePosition(Vec2 target);
  /// True while a MovePosition waits for its step.
  bool move_queued() const { return move_queued_; }

 private:
  friend class PhysicsWorld;
  Vec2 move_target_{0, 0};
  bool move_queued_ = false;
};

/// Base of every collider. A collider takes part while it is enabled and its object is active. Contacts are
/// reported to the components of the collider's own object; a pair reports only when one of the two is a
/// trigger and their layers meet. A solid collider on a wall layer is a wall.
class Collider : public Component {
 public:
  bool trigger = false;  ///< reports contacts with anything it overlaps; a solid one only with triggers

  static void Describe(Schema<Collider>& schema) { schema.Field("trigger", &Collider::trigger); }

  /// Adds this collider's shape in world coordinates to `sink`; nothing when it has no area (a scale of 0).
  virtual void AddShape(ShapeSink& sink) const = 0;

 private:
  friend class PhysicsWorld;
  std::uint32_t order_ = 0;  ///< creation order in the physics world, from 1
  std::uint32_t generation_ =
      0;  ///< changes whenever the collider is enabled, disabled, activated or deactivated
};

/// A rectangle centred on `offset`; it follows the object's position, facing, rotation and scale.
class BoxCollider : public Collider {
 public:
  Vec2 offset{0, 0};  ///< centre, in the object's own units
  Vec2 size{1, 1};    ///< width and height, in the object's own units

  static void Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>().Field("offset", &BoxCollider::offset).Field("size", &BoxCollider::size);
  }
  void AddShape(ShapeSink& sink) const override;
};

/// A closed outline through `points`, in the object's own units. It may be concave; it must not cross itself.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;

  static void Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>().Field("points", &PolygonCollider::points);
  }
  void AddShape(ShapeSink& sink) const override;

 private:
  /// The outline cut into convex pieces, kept until the points change: piece sizes, then point indices.
  mutable std::vector<Vec2> cut_points_;
  mutable std::vector<int> cut_sizes_;
  mutable std::vector<int> cut_indices_;
};

/// A rounded box: the largest capsule inside `size`, standing along y, or lying along x when `horizontal`.
class CapsuleCollider : public Collider {
 public:
  Vec2 offset{0, 0};        ///< centre, in the object's own units
  Vec2 size{1, 2};          ///< width and height of the box the capsule fills, in the object's own units
  bool horizontal = false;  ///< lies along x instead of standing along y

  static void Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>()
        .Field("offset", &CapsuleCollider::offset)
        .Field("size", &CapsuleCollider::size)
        .Field("horizontal", &CapsuleCollider::horizontal);
  }
  void AddShape(ShapeSink& sink) const override;
};

/// Which layers meet, and which layers hold walls. Content gives it once (content/physics.lua); until then
/// every layer meets every other and walls are on the layer "Wall".
class CollisionMatrix {
 public:
  static constexpr const char* kKindName = "collision matrix";
  CollisionMatrix();
  /// Reads { meet = { Layer = { "Other", ... }, ... }, walls = { "Wall", ... } }. Meeting goes both ways.
  /// A layer the table never names meets nothing. Mistakes throw ContentError naming the file and the place.
  static CollisionMatrix FromData(const Data& data, const std::string& file);

  bool all_meet() const { return all_meet_; }
  /// A small number for a layer the matrix names; -1 for any other name.
  int Id(const std::string& layer) const;
  bool Meet(int a, int b) const;
  bool Meet(const std::string& a, const std::string& b) const { return Meet(Id(a), Id(b)); }
  bool IsWallLayer(const std::string& layer) const { return walls_.count(layer) != 0; }

 private:
  static constexpr int kMostLayers = 64;
  int Intern(const std::string& layer);

  bool all_meet_ = true;
  std::map<std::string, int> ids_;
  std::vector<std::uint64_t> meets_;  ///< per layer, a bit per layer it meets
  std::set<std::string> walls_;
};

/// The physics of one world. World runs it: after the components' PhysicsTick each physics step calls Step,
/// and Flush runs right before the Tick phase and after destruction.
class PhysicsWorld : public ComponentListener {
 public:
  /// How far beyond a wall's face a body is still brought back; farther out it counts as parked.
  static constexpr float kWallReach = 20.0f;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step: moves bodies, applies walls, then reports contacts (exits first, then enters and stays).
  void Step();
  /// Ends at once the contacts of colliders that were disabled, deactivated or destroyed.
  void Flush();

  void SetMatrix(CollisionMatrix matrix);
  const CollisionMatrix& matrix() const { return matrix_; }
  /// Reads the matrix from the content file "physics.lua".
  void LoadMatrix(const Content& content);

  void Added(Component& component) override;
  void Removed(Component& component) override;
  void ActivityChanged(Component& component) override;

 private:
  struct Scratch;
  struct ColliderEntry {
    Ref<Collider> collider;
    std::string layer;  ///< the layer name that `layer_id` and `wall` were worked out for
    int layer_id = -1;
    bool wall = false;
    bool resolved = false;
  };
  /// A pair of colliders that overlap; `a` was created before `b`.
  struct Contact {
    Ref<Collider> a, b;
    std::uint64_t key = 0;  ///< creation orders of a and b, for a fixed order
    std::uint32_t generation_a = 0, generation_b = 0;
    bool entered_a = false, entered_b = false;  ///< that side's components were told it began
    bool ended = false;
  };
  enum class Event { Enter, Stay, Exit };

  bool TakesPart(const Collider& collider) const;
  /// Both colliders still take part, unchanged since the contact began.
  bool StillTouching(const Contact& contact) const;
  /// Not ended and still touching, looking closely only when something was switched since the last check.
  bool Live(const Contact& contact) const;
  void Resolve(ColliderEntry& entry, const Object& object);
  void Compact();
  void MoveBodies();
  void ApplyWalls();
  void FindOverlaps();
  void Report();
  void End(std::size_t index);
  /// Tells every active, enabled component of `self`'s object; stops when `other` goes or the contact ends.
  void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, Event event, std::size_t contact);

  World& world_;
  CollisionMatrix matrix_;
  std::vector<ColliderEntry> colliders_;  ///< in creation order
  std::vector<Ref<Rigidbody>> bodies_;    ///< in creation order
  std::vector<Contact> contacts_;         ///< sorted by key
  std::uint32_t next_order_ = 1;
  std::uint64_t changes_ = 0;   ///< counts colliders switched on or off, activated, deactivated or removed
  std::uint64_t verified_ = 0;  ///< the count at which every live contact was last known to touch
  std::set<std::string> warned_layers_;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
