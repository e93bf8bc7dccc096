#include "engine/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content.h"
#include "engine/log.h"

namespace engine {

// ------------------------------------------------------------------------------------------ shapes

/// Collects the convex pieces of colliders in world coordinates, each with its bounding box.
class ShapeSink {
 public:
  /// One convex piece: a circle, a rounded segment or a polygon, tested with Box2D's overlap routine.
  struct Piece {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool round = false;
    const b2Shape& shape() const { return round ? static_cast<const b2Shape&>(circle) : polygon; }
  };

  explicit ShapeSink(std::vector<Piece>& pieces) : pieces_(pieces), first_(pieces.size()) {
    box_.lowerBound.Set(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    box_.upperBound.Set(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
  }

  /// A convex piece in world coordinates grown by `radius`: 1 point is a circle, 2 a rounded segment,
  /// 3 to 8 a polygon.
  void Add(const Vec2* points, int count, float radius, bool upright_box = false) {
    for (int i = 0; i < count; ++i)
      if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return;
    upright_box_ = pieces_.size() == first_ && upright_box;
    Piece& piece = pieces_.emplace_back();
    if (count == 1) {
      piece.round = true;
      piece.circle.m_p.Set(points[0].x, points[0].y);
      piece.circle.m_radius = radius;
    } else {
      // Only the vertices and the radius take part in the overlap test; no hull, no welding, no skin.
      piece.polygon.m_count = count;
      b2Vec2 centre(0, 0);
      for (int i = 0; i < count; ++i) {
        piece.polygon.m_vertices[i].Set(points[i].x, points[i].y);
        centre += piece.polygon.m_vertices[i];
      }
      piece.polygon.m_centroid = (1.0f / static_cast<float>(count)) * centre;
      piece.polygon.m_radius = radius;
    }
    for (int i = 0; i < count; ++i) {
      box_.lowerBound.x = std::min(box_.lowerBound.x, points[i].x - radius);
      box_.lowerBound.y = std::min(box_.lowerBound.y, points[i].y - radius);
      box_.upperBound.x = std::max(box_.upperBound.x, points[i].x + radius);
      box_.upperBound.y = std::max(box_.upperBound.y, points[i].y + radius);
    }
  }

  std::size_t first() const { return first_; }
  std::size_t count() const { return pieces_.size() - first_; }
  const b2AABB& box() const { return box_; }
  /// The shape is one rectangle with sides along the axes: its bounding box is the shape itself.
  bool upright_box() const { return upright_box_ && count() == 1; }

 private:
  std::vector<Piece>& pieces_;
  std::size_t first_;
  b2AABB box_;
  bool upright_box_ = false;
};

namespace {

using Piece = ShapeSink::Piece;

/// A placement whose linear part squashes the plane (a scale of 0) leaves a shape without area.
bool Flat(const Placement& p) { return !(std::fabs(p.a * p.d - p.b * p.c) > 1e-12f); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

void AddPiece(std::vector<int>& sizes, std::vector<int>& indices, std::initializer_list<int> piece) {
  sizes.push_back(static_cast<int>(piece.size()));
  indices.insert(indices.end(), piece.begin(), piece.end());
}

/// Cuts a simple outline into convex pieces of at most 8 points (none when it has no area).
void CutOutline(const std::vector<Vec2>& points, std::vector<int>& sizes, std::vector<int>& indices) {
  sizes.clear();
  indices.clear();
  std::vector<int> ring;
  for (int i = 0; i < static_cast<int>(points.size()); ++i)
    if (ring.empty() || points[static_cast<std::size_t>(ring.back())] != points[static_cast<std::size_t>(i)])
      ring.push_back(i);
  while (ring.size() > 1 &&
         points[static_cast<std::size_t>(ring.front())] == points[static_cast<std::size_t>(ring.back())])
    ring.pop_back();
  if (ring.size() < 3) return;
  auto at = [&](int index) { return points[static_cast<std::size_t>(index)]; };
  float area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) area += Cross(at(ring[i]), at(ring[(i + 1) % ring.size()]));
  if (!(std::fabs(area) > 1e-12f)) return;
  if (area < 0) std::reverse(ring.begin(), ring.end());

  const std::size_t n = ring.size();
  bool convex = true;
  for (std::size_t i = 0; i < n && convex; ++i) {
    const Vec2 a = at(ring[i]), b = at(ring[(i + 1) % n]), c = at(ring[(i + 2) % n]);
    convex = Cross(b - a, c - b) >= 0;
  }
  if (convex) {
    // A fan of pieces of up to 8 points, all sharing the first point.
    for (std::size_t k = 1; k + 1 < n;) {
      const std::size_t end = std::min(k + 6, n - 1);
      sizes.push_back(static_cast<int>(end - k + 2));
      indices.push_back(ring[0]);
      for (std::size_t j = k; j <= end; ++j) indices.push_back(ring[j]);
      k = end;
    }
    return;
  }
  // Ear clipping: cut off corners that hold no other point until a triangle is left.
  while (ring.size() > 3) {
    bool cut = false;
    const std::size_t m = ring.size();
    for (std::size_t i = 0; i < m && !cut; ++i) {
      const int ip = ring[(i + m - 1) % m], ic = ring[i], in = ring[(i + 1) % m];
      const float turn = Cross(at(ic) - at(ip), at(in) - at(ic));
      if (turn == 0) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));  // a point on a straight edge adds nothing
        cut = true;
        break;
      }
      if (turn < 0) continue;
      bool empty = true;
      for (int other : ring)
        if (other != ip && other != ic && other != in && at(other) != at(ip) && at(other) != at(ic) &&
            at(other) != at(in) && InTriangle(at(other), at(ip), at(ic), at(in))) {
          empty = false;
          break;
        }
      if (!empty) continue;
      AddPiece(sizes, indices, {ip, ic, in});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    if (!cut) {
      // An outline that crosses itself: take what is left as a fan.
      for (std::size_t k = 1; k + 1 < ring.size(); ++k)
        AddPiece(sizes, indices, {ring[0], ring[k], ring[k + 1]});
      return;
    }
  }
  if (ring.size() == 3 && Cross(at(ring[1]) - at(ring[0]), at(ring[2]) - at(ring[1])) > 0)
    AddPiece(sizes, indices, {ring[0], ring[1], ring[2]});
}

bool BoxesMeet(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
         a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

float& Along(b2Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

constexpr std::size_t kNoContact = static_cast<std::size_t>(-1);

}  // namespace

void BoxCollider::AddShape(ShapeSink& sink) const {
  const Placement p = object().WorldPlacement();
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (Flat(p) || !(hx > 0) || !(hy > 0)) return;
  const Vec2 corners[4] = {p.Apply({offset.x - hx, offset.y - hy}), p.Apply({offset.x + hx, offset.y - hy}),
                           p.Apply({offset.x + hx, offset.y + hy}), p.Apply({offset.x - hx, offset.y + hy})};
  sink.Add(corners, 4, 0, p.b == 0 && p.c == 0);
}

void PolygonCollider::AddShape(ShapeSink& sink) const {
  const Placement p = object().WorldPlacement();
  if (Flat(p)) return;
  if (points != cut_points_) {
    CutOutline(points, cut_sizes_, cut_indices_);
    cut_points_ = points;
  }
  Vec2 world[8];
  std::size_t next = 0;
  for (int size : cut_sizes_) {
    for (int i = 0; i < size; ++i) world[i] = p.Apply(points[static_cast<std::size_t>(cut_indices_[next++])]);
    sink.Add(world, size, 0);
  }
}

void CapsuleCollider::AddShape(ShapeSink& sink) const {
  const Placement p = object().WorldPlacement();
  const float w = std::fabs(size.x), h = std::fabs(size.y);
  const float radius = std::min(w, h) * 0.5f;
  if (Flat(p) || !(radius > 0)) return;
  // The radius runs across the capsule, so it scales with the object's scale across it.
  const float across = horizontal ? std::hypot(p.c, p.d) : std::hypot(p.a, p.b);
  const float half = (horizontal ? w : h) * 0.5f - radius;
  if (!(half > 0)) {
    const Vec2 centre = p.Apply(offset);
    sink.Add(&centre, 1, radius * across);
    return;
  }
  const Vec2 axis = horizontal ? Vec2{half, 0} : Vec2{0, half};
  const Vec2 ends[2] = {p.Apply(offset - axis), p.Apply(offset + axis)};
  sink.Add(ends, 2, radius * across);
}

// ------------------------------------------------------------------------------------------ bodies

Vec2 Rigidbody::position() const {
  const Vec3 p = object().WorldPosition();
  return {p.x, p.y};
}

void Rigidbody::SetPosition(Vec2 position) {
  const Vec3 p = object().WorldPosition();
  object().SetWorldPosition({position.x, position.y, p.z});
}

void Rigidbody::MovePosition(Vec2 target) {
  move_target_ = target;
  move_queued_ = true;
}

// ------------------------------------------------------------------------------------------ the matrix

CollisionMatrix::CollisionMatrix() { walls_.insert("Wall"); }

int CollisionMatrix::Id(const std::string& layer) const {
  auto it = ids_.find(layer);
  return it == ids_.end() ? -1 : it->second;
}

bool CollisionMatrix::Meet(int a, int b) const {
  if (all_meet_) return true;
  if (a < 0 || b < 0) return false;
  return (meets_[static_cast<std::size_t>(a)] >> b) & 1u;
}

int CollisionMatrix::Intern(const std::string& layer) {
  auto it = ids_.find(layer);
  if (it != ids_.end()) return it->second;
  if (static_cast<int>(ids_.size()) >= kMostLayers) return -1;
  const int id = static_cast<int>(ids_.size());
  ids_[layer] = id;
  meets_.push_back(0);
  return id;
}

CollisionMatrix CollisionMatrix::FromData(const Data& data, const std::string& file) {
  ReadContext context(file, nullptr);
  CollisionMatrix matrix;
  matrix.all_meet_ = false;
  matrix.walls_.clear();
  if (!data.is_object()) context.Fail("expected a table with meet and walls");
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "meet" && it.key() != "walls") context.Fail("unknown key \"" + it.key() + "\"");
  auto names = [&](const Data& list, auto&& each) {
    if (!list.is_array()) context.Fail("expected a list of layer names, got " + detail::DataTypeName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context, "[" + std::to_string(i + 1) + "]");
      if (!list[i].is_string()) context.Fail("expected a layer name, got " + detail::DataTypeName(list[i]));
      each(list[i].get<std::string>());
    }
  };
  auto intern = [&](const std::string& layer) {
    const int id = matrix.Intern(layer);
    if (id < 0) context.Fail("more than " + std::to_string(kMostLayers) + " layers");
    return id;
  };
  if (data.contains("meet")) {
    ReadContext::Scope scope(context, "meet");
    const Data& meet = data["meet"];
    if (meet.is_array() && meet.empty()) {
      // An empty Lua table: nothing meets.
    } else if (!meet.is_object()) {
      context.Fail("expected a table of layers, got " + detail::DataTypeName(meet));
    } else {
      for (auto it = meet.begin(); it != meet.end(); ++it) {
        ReadContext::Scope layer_scope(context, it.key());
        const int a = intern(it.key());
        names(it.value(), [&](const std::string& other) {
          const int b = intern(other);
          matrix.meets_[static_cast<std::size_t>(a)] |= std::uint64_t{1} << b;
          matrix.meets_[static_cast<std::size_t>(b)] |= std::uint64_t{1} << a;
        });
      }
    }
  }
  if (data.contains("walls")) {
    ReadContext::Scope scope(context, "walls");
    names(data["walls"], [&](const std::string& layer) {
      intern(layer);
      matrix.walls_.insert(layer);
    });
  }
  return matrix;
}

// ------------------------------------------------------------------------------------------ the world

struct PhysicsWorld::Scratch {
  /// A collider that takes part in this step, with its shape.
  struct Shape {
    Collider* collider;
    const Object* object;
    int layer;
    bool trigger;
    bool upright_box;
    std::uint32_t order, generation;
    b2AABB box;
    std::size_t first, count;
  };
  struct Pair {
    std::uint64_t key;
    std::uint32_t a, b;  ///< indices into shapes
  };
  /// A wall's face: the side of its box toward the middle of all walls, the stage.
  struct Wall {
    b2AABB box;
    int layer;
    int axis = 0;       ///< 0 for x, 1 for y
    float outward = 0;  ///< +1 or -1 along the axis, away from the stage; 0 when no side faces the stage
  };

  std::vector<Piece> pieces;
  std::vector<Piece> spare;  ///< for one-off bounds (walls and footprints)
  std::vector<Shape> shapes;
  std::vector<Pair> pairs;
  std::vector<Wall> walls;
  std::vector<Contact> next, exits;

  /// The world bounding box of a collider's shape; false when it has none.
  bool Bounds(const Collider& collider, b2AABB& box) {
    spare.clear();
    ShapeSink sink(spare);
    collider.AddShape(sink);
    if (sink.count() == 0) return false;
    box = sink.box();
    return true;
  }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), scratch_(std::make_unique<Scratch>()) {
  // The game's matrix, when content has loaded one (the "collisions" section, entry "layers").
  if (const auto* matrix = world.content().Find<CollisionMatrix>("layers")) matrix_ = *matrix;
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetMatrix(CollisionMatrix matrix) {
  matrix_ = std::move(matrix);
  warned_layers_.clear();
  for (auto& entry : colliders_) entry.resolved = false;
}

void PhysicsWorld::LoadMatrix(const Content& content) {
  const Data file = content.LoadLua("physics.lua");
  if (!file.is_object() || !file.contains("collisions") || !file["collisions"].contains("layers"))
    throw ContentError("physics.lua: needs collisions = { layers = { ... } }");
  SetMatrix(CollisionMatrix::FromData(file["collisions"]["layers"], "physics.lua"));
}

void PhysicsWorld::Added(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    if (collider->order_ != 0) return;
    collider->order_ = next_order_++;
    colliders_.push_back({Ref<Collider>(collider), {}, -1, false, false});
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    bodies_.emplace_back(body);
  }
}

void PhysicsWorld::Removed(Component& component) {
  auto* collider = dynamic_cast<Collider*>(&component);
  if (!collider) return;
  ++collider->generation_;
  ++changes_;
  // The collider is about to go: end its contacts while the partner can still be told who it was.
  for (std::size_t i = 0; i < contacts_.size(); ++i)
    if (!contacts_[i].ended && (contacts_[i].a.Raw() == collider || contacts_[i].b.Raw() == collider)) End(i);
}

void PhysicsWorld::ActivityChanged(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    ++collider->generation_;
    ++changes_;
  }
}

bool PhysicsWorld::TakesPart(const Collider& collider) const {
  const Object& object = collider.object();
  return collider.enabled() && !object.IsTemplate() && !object.PendingDestroy() &&
         object.world() == &world_ && object.ActiveInHierarchy();
}

bool PhysicsWorld::Live(const Contact& contact) const {
  if (contact.ended) return false;
  const Collider* a = contact.a.TryGet();
  const Collider* b = contact.b.TryGet();
  if (!a || !b || a->object().PendingDestroy() || b->object().PendingDestroy()) return false;
  // Nothing was switched or removed since every contact was known to touch: only destruction needs a look.
  return changes_ == verified_ || StillTouching(contact);
}

bool PhysicsWorld::StillTouching(const Contact& contact) const {
  const Collider* a = contact.a.TryGet();
  const Collider* b = contact.b.TryGet();
  return a && b && a->generation_ == contact.generation_a && b->generation_ == contact.generation_b &&
         TakesPart(*a) && TakesPart(*b);
}

void PhysicsWorld::Resolve(ColliderEntry& entry, const Object& object) {
  if (entry.resolved && entry.layer == object.layer) return;
  entry.layer = object.layer;
  entry.layer_id = matrix_.Id(entry.layer);
  entry.wall = matrix_.IsWallLayer(entry.layer);
  entry.resolved = true;
  if (!matrix_.all_meet() && entry.layer_id < 0 && warned_layers_.insert(entry.layer).second)
    Log::Warning("layer \"{}\" is not in the collision matrix: its colliders meet nothing", entry.layer);
}

void PhysicsWorld::Compact() {
  colliders_.erase(
      std::remove_if(colliders_.begin(), colliders_.end(), [](auto& e) { return !e.collider.Valid(); }),
      colliders_.end());
  bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(), [](auto& b) { return !b.Valid(); }),
                bodies_.end());
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](auto& c) { return c.ended; }),
                  contacts_.end());
}

void PhysicsWorld::Step() {
  Compact();
  MoveBodies();
  ApplyWalls();
  FindOverlaps();
  Report();
}

void PhysicsWorld::MoveBodies() {
  const float step = world_.time().FixedStep();
  for (auto& ref : bodies_) {
    Rigidbody* body = ref.TryGet();
    if (!body || !body->ActiveAndEnabled()) continue;
    Object& object = body->object();
    if (object.IsTemplate() || object.PendingDestroy() || object.world() != &world_) continue;
    Vec3 p = object.WorldPosition();
    if (body->move_queued_) {
      body->move_queued_ = false;
      p.x = body->move_target_.x;
      p.y = body->move_target_.y;
    } else if (body->velocity.x != 0 || body->velocity.y != 0) {
      p.x += body->velocity.x * step;
      p.y += body->velocity.y * step;
    } else {
      continue;
    }
    object.SetWorldPosition(p);
  }
}

namespace {

/// A body's footprint for walls: the first solid box collider of its object, even while disabled.
BoxCollider* Footprint(const Object& object) {
  for (const auto& component : object.components())
    if (auto* box = dynamic_cast<BoxCollider*>(component.get()); box && !box->trigger) return box;
  return nullptr;
}

}  // namespace

void PhysicsWorld::ApplyWalls() {
  Scratch& s = *scratch_;
  s.walls.clear();
  b2AABB stage;
  stage.lowerBound.SetZero();
  stage.upperBound.SetZero();
  for (auto& entry : colliders_) {
    Collider* collider = entry.collider.TryGet();
    if (!collider || collider->trigger) continue;
    Resolve(entry, collider->object());
    if (!entry.wall || !TakesPart(*collider)) continue;
    Scratch::Wall wall;
    if (!s.Bounds(*collider, wall.box)) continue;
    wall.layer = entry.layer_id;
    if (s.walls.empty()) {
      stage = wall.box;
    } else {
      stage.Combine(wall.box);
    }
    s.walls.push_back(wall);
  }
  if (s.walls.empty()) return;
  // Each wall faces the middle of all walls along the axis where it lies farthest out.
  const b2Vec2 middle = stage.GetCenter(), half = stage.GetExtents();
  for (auto& wall : s.walls) {
    const b2Vec2 centre = wall.box.GetCenter();
    const float dx = half.x > 0 ? (centre.x - middle.x) / half.x : 0;
    const float dy = half.y > 0 ? (centre.y - middle.y) / half.y : 0;
    if (std::fabs(dx) >= std::fabs(dy) && std::fabs(dx) > 1e-3f) {
      wall.axis = 0;
      wall.outward = dx > 0 ? 1.0f : -1.0f;
    } else if (std::fabs(dy) > 1e-3f) {
      wall.axis = 1;
      wall.outward = dy > 0 ? 1.0f : -1.0f;
    }
  }

  for (auto& ref : bodies_) {
    Rigidbody* body = ref.TryGet();
    if (!body || !body->ActiveAndEnabled()) continue;
    Object& object = body->object();
    if (object.IsTemplate() || object.PendingDestroy() || object.world() != &world_) continue;
    const BoxCollider* footprint = Footprint(object);
    b2AABB feet;
    if (!footprint || !s.Bounds(*footprint, feet)) continue;
    const int layer = matrix_.Id(object.layer);

    // A footprint that lies wholly more than the reach beyond any face is parked: no wall touches it.
    bool parked = false;
    for (auto& wall : s.walls) {
      if (wall.outward == 0 || !matrix_.Meet(layer, wall.layer)) continue;
      const float face =
          wall.outward > 0 ? Along(wall.box.lowerBound, wall.axis) : Along(wall.box.upperBound, wall.axis);
      const float beyond = wall.outward > 0 ? Along(feet.lowerBound, wall.axis) - face
                                            : face - Along(feet.upperBound, wall.axis);
      if (beyond > kWallReach) parked = true;
    }
    if (parked) continue;

    Vec2 shift{0, 0};
    for (auto& wall : s.walls) {
      if (!matrix_.Meet(layer, wall.layer)) continue;
      int axis = wall.axis;
      float push = 0;  // along the axis, toward the stage
      if (wall.outward != 0) {
        const float face =
            wall.outward > 0 ? Along(wall.box.lowerBound, axis) : Along(wall.box.upperBound, axis);
        const float over =
            wall.outward > 0 ? Along(feet.upperBound, axis) - face : face - Along(feet.lowerBound, axis);
        if (over > 0) push = -wall.outward * over;
      } else if (BoxesMeet(feet, wall.box)) {
        // A lone wall faces no stage: push out the shortest way.
        const float out[4] = {
            feet.upperBound.x - wall.box.lowerBound.x, wall.box.upperBound.x - feet.lowerBound.x,
            feet.upperBound.y - wall.box.lowerBound.y, wall.box.upperBound.y - feet.lowerBound.y};
        const int best = static_cast<int>(std::min_element(out, out + 4) - out);
        axis = best / 2;
        push = best % 2 == 0 ? -out[best] : out[best];
      }
      if (push == 0) continue;
      Along(feet.lowerBound, axis) += push;
      Along(feet.upperBound, axis) += push;
      Along(shift, axis) += push;
      // Stopped: the body keeps no speed into the wall.
      if (Along(body->velocity, axis) * push < 0) Along(body->velocity, axis) = 0;
    }
    if (shift.x != 0 || shift.y != 0) {
      Vec3 p = object.WorldPosition();
      p.x += shift.x;
      p.y += shift.y;
      object.SetWorldPosition(p);
    }
  }
}

void PhysicsWorld::FindOverlaps() {
  Scratch& s = *scratch_;
  s.pieces.clear();
  s.shapes.clear();
  s.pairs.clear();
  for (auto& entry : colliders_) {
    Collider* collider = entry.collider.TryGet();
    if (!collider || !TakesPart(*collider)) continue;
    const Object& object = collider->object();
    Resolve(entry, object);
    ShapeSink sink(s.pieces);
    collider->AddShape(sink);
    if (sink.count() == 0) continue;
    s.shapes.push_back({collider, &object, entry.layer_id, collider->trigger, sink.upright_box(),
                        collider->order_, collider->generation_, sink.box(), sink.first(), sink.count()});
  }
  b2Transform identity;
  identity.SetIdentity();
  const std::size_t n = s.shapes.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Scratch::Shape& a = s.shapes[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      const Scratch::Shape& b = s.shapes[j];
      // An object never touches itself; otherwise a trigger must take part and the layers must meet.
      if ((!a.trigger && !b.trigger) || a.object == b.object || !BoxesMeet(a.box, b.box)) continue;
      if (!matrix_.Meet(a.layer, b.layer)) continue;
      // Two upright rectangles overlap exactly when their bounding boxes do.
      bool touch = a.upright_box && b.upright_box;
      for (std::size_t pa = a.first; pa < a.first + a.count && !touch; ++pa)
        for (std::size_t pb = b.first; pb < b.first + b.count && !touch; ++pb)
          touch = b2TestOverlap(&s.pieces[pa].shape(), 0, &s.pieces[pb].shape(), 0, identity, identity);
      if (touch)
        s.pairs.push_back({(std::uint64_t{a.order} << 32) | b.order, static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(j)});
    }
  }
}

void PhysicsWorld::Report() {
  Scratch& s = *scratch_;
  s.next.clear();
  s.exits.clear();
  // Both lists are sorted by key: walk them together.
  std::size_t old = 0, now = 0;
  while (old < contacts_.size() || now < s.pairs.size()) {
    if (old < contacts_.size() && contacts_[old].ended) {
      ++old;
      continue;
    }
    if (now == s.pairs.size() || (old < contacts_.size() && contacts_[old].key < s.pairs[now].key)) {
      s.exits.push_back(std::move(contacts_[old++]));
      continue;
    }
    const Scratch::Pair& pair = s.pairs[now++];
    const Scratch::Shape& a = s.shapes[pair.a];
    const Scratch::Shape& b = s.shapes[pair.b];
    if (old < contacts_.size() && contacts_[old].key == pair.key) {
      Contact& kept = contacts_[old++];
      if (kept.generation_a == a.generation && kept.generation_b == b.generation) {
        s.next.push_back(std::move(kept));
        continue;
      }
      s.exits.push_back(std::move(kept));  // switched off and on since: it ends, then begins anew
    }
    Contact fresh;
    fresh.a = Ref<Collider>(a.collider);
    fresh.b = Ref<Collider>(b.collider);
    fresh.key = pair.key;
    fresh.generation_a = a.generation;
    fresh.generation_b = b.generation;
    s.next.push_back(std::move(fresh));
  }
  contacts_.swap(s.next);
  s.next.clear();
  verified_ = changes_;

  // Exits first, so that a stay of another pair in the same step has the last word.
  for (auto& gone : s.exits) {
    if (gone.entered_a) Deliver(gone.a, gone.b, Event::Exit, kNoContact);
    if (gone.entered_b) Deliver(gone.b, gone.a, Event::Exit, kNoContact);
  }
  s.exits.clear();
  // Then each pair in creation order: on its first step both sides hear Enter, then every step both hear
  // Stay.
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    const Ref<Collider> a = contacts_[i].a, b = contacts_[i].b;
    if (!contacts_[i].entered_a && Live(contacts_[i])) {
      contacts_[i].entered_a = true;
      Deliver(a, b, Event::Enter, i);
    }
    if (!contacts_[i].entered_b && Live(contacts_[i])) {
      contacts_[i].entered_b = true;
      Deliver(b, a, Event::Enter, i);
    }
    Deliver(a, b, Event::Stay, i);
    Deliver(b, a, Event::Stay, i);
  }
}

void PhysicsWorld::Flush() {
  // Exits may switch more colliders off: go round until a pass changes nothing.
  for (;;) {
    const std::uint64_t start = changes_;
    for (std::size_t i = 0; i < contacts_.size(); ++i)
      if (!contacts_[i].ended && !Live(contacts_[i])) End(i);
    if (changes_ == start) {
      verified_ = start;
      break;
    }
  }
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](auto& c) { return c.ended; }),
                  contacts_.end());
}

void PhysicsWorld::End(std::size_t index) {
  Contact& contact = contacts_[index];
  if (contact.ended) return;
  contact.ended = true;
  const Ref<Collider> a = contact.a, b = contact.b;
  const bool tell_a = contact.entered_a, tell_b = contact.entered_b;
  if (tell_a) Deliver(a, b, Event::Exit, kNoContact);
  if (tell_b) Deliver(b, a, Event::Exit, kNoContact);
}

void PhysicsWorld::Deliver(const Ref<Collider>& self, const Ref<Collider>& other, Event event,
                           std::size_t contact) {
  Collider* own = self.TryGet();
  if (!own) return;
  Object& object = own->object();
  const auto& components = object.components();
  // Hooks may add components (they hear from the next step on), remove them, or switch colliders and objects
  // off: look again before each one.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* component = components[i].get();
    if (component == own || !component->enabled()) continue;  // a collider's own hooks are empty
    Collider* partner = other.TryGet();
    if (!partner || object.PendingDestroy()) return;
    // A contact still touching means the own collider takes part, so its object is active.
    if (contact != kNoContact ? !Live(contacts_[contact]) : !object.ActiveInHierarchy()) return;
    if (!world_.PrepareNow(*component)) continue;
    switch (event) {
      case Event::Enter:
        world_.Guard(component, "ContactEnter", [&] { component->ContactEnter(*partner); });
        break;
      case Event::Stay:
        world_.Guard(component, "ContactStay", [&] { component->ContactStay(*partner); });
        break;
      case Event::Exit:
        world_.Guard(component, "ContactExit", [&] { component->ContactExit(*partner); });
        break;
    }
  }
}

}  // namespace engine
