/*
 * Implements the object tree: path lookup, re-parenting, activity, world poses and components.
 * Each object stores only its local transform; world poses are composed from the root down on
 * every request, and the world setters solve the same equations backwards for the local values.
 * Parents own their children through unique_ptr, so moving an object hands that ownership over by
 * way of the World, which is also told about activity changes and added components.
 */
#include "engine/object.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/world.h"

namespace engine {
namespace {

// Angles nearer to 180 than to 0 count as mirrored: 200 leaves a remainder of -160 and mirrors,
// while 270 leaves -90 and does not.
bool IsMirror(float rotation_y) {
  if (rotation_y == 0.0f) return false;  // the two facings, without the division
  if (rotation_y == 180.0f) return true;
  return std::fabs(std::remainder(rotation_y, 360.0f)) > 90.0f;
}

// Maps any finite angle into [0, 360), so -90 becomes 270. A tiny negative angle can round up to
// exactly 360 in the addition, hence the last check.
float NormalizeDegrees(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  return a == 360.0f ? 0.0f : a;
}

void CosSin(float degrees, float& c, float& s) {
  // Whole quarter turns are exact, so unrotated pieces keep exact positions.
  if (degrees == 0.0f) {
    c = 1;
    s = 0;
    return;
  }
  const float n = NormalizeDegrees(degrees);
  if (n == 0.0f) {
    c = 1;
    s = 0;
    return;
  }
  if (n == 90.0f) {
    c = 0;
    s = 1;
    return;
  }
  if (n == 180.0f) {
    c = -1;
    s = 0;
    return;
  }
  if (n == 270.0f) {
    c = 0;
    s = -1;
    return;
  }
  const float r = n * std::numbers::pi_v<float> / 180.0f;
  c = std::cos(r);
  s = std::sin(r);
}

}  // namespace

// Composes this parent placement with a child's local transform; the order matters, as the local
// part applies to a point first.
Placement Placement::Then(const Transform& local) const {
  const bool flip = IsMirror(local.rotation.y);
  float co = 1, si = 0;
  CosSin(local.rotation.z, co, si);
  // Local linear part: mirror (when facing left) * rotation * scale, column major.
  float la = co * local.scale.x, lb = si * local.scale.x;
  float lc = -si * local.scale.y, ld = co * local.scale.y;
  if (flip) {
    la = -la;
    lc = -lc;
  }
  Placement out;
  out.a = a * la + c * lb;
  out.b = b * la + d * lb;
  out.c = a * lc + c * ld;
  out.d = b * lc + d * ld;
  out.offset = Apply({local.position.x, local.position.y});
  out.depth = depth + local.position.z;
  // Two mirrors cancel, so the flags combine as an exclusive or.
  out.mirrored = mirrored != flip;
  // A mirror reverses the sense of the rotation above it. With a parent angle of 30, a flipped
  // child turned by 10 ends at -30 + 10 = -20.
  out.angle = (flip ? -angle : angle) + local.rotation.z;
  return out;
}

Vec2 Placement::Unapply(Vec2 p) const {
  const Vec2 v{p.x - offset.x, p.y - offset.y};
  if (v.x == 0.0f && v.y == 0.0f) return {0, 0};
  const float det = a * d - b * c;
  // A zero scale on an axis flattens the plane and has no inverse, so the result falls back to the
  // origin.
  if (det == 0.0f) return {0, 0};
  return {(d * v.x - c * v.y) / det, (-b * v.x + a * v.y) / det};
}

Object::Object(std::string object_name) : name(std::move(object_name)) {}

Object::~Object() {
  // Components and children go first, so that every reference to them reads as empty.
  components_.clear();
  children_.clear();
}

// Walks one step per slash and stops with null at the first step that fails. A step of digits is
// always an index, so a child named "3" cannot be found by name; ".." goes to the parent. Name
// lookup skips children that are no longer alive, index lookup does not.
Object* Object::Find(const std::string& path) const {
  if (path.empty() || path == ".") return const_cast<Object*>(this);
  const Object* at = this;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string step =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Object* next = nullptr;
    if (step == "..") {
      next = at->parent_;
    } else if (!step.empty() && step.find_first_not_of("0123456789") == std::string::npos) {
      next = at->Child(static_cast<std::size_t>(std::stoul(step)));
    } else {
      for (const auto& child : at->children_)
        if (child->name == step && child->Alive()) {
          next = child.get();
          break;
        }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Object*>(at);
}

Object* Object::ChildAt(std::initializer_list<std::size_t> indices) const {
  const Object* at = this;
  for (std::size_t i : indices) {
    if (!at) return nullptr;
    at = at->Child(i);
  }
  return const_cast<Object*>(at);
}

Object* Object::AddChild(std::unique_ptr<Object> child, bool keep_world) {
  // The pose must be read before parent_ changes, because it is computed through the parent chain.
  const Vec3 position = child->WorldPosition();
  const Vec3 rotation = child->WorldRotation();
  Object* raw = child.get();
  child->parent_ = this;
  children_.push_back(std::move(child));
  if (keep_world) {
    raw->SetWorldPosition(position);
    raw->SetWorldRotation(rotation);
  }
  return raw;
}

void Object::SetParent(Object* new_parent, bool keep_world) {
  if (new_parent == parent_) return;
  // The walk starts at new_parent itself, so making an object its own parent is refused as well.
  for (Object* p = new_parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("an object cannot become its own descendant");
  if (!world_) throw std::logic_error("SetParent on an object outside a world");
  // Taken while the old parent is still linked. Only position and rotation are restored
  // afterwards, so the world scale may change.
  const Vec3 position = WorldPosition();
  const Vec3 rotation = WorldRotation();
  std::unique_ptr<Object> self = world_->Detach(this);
  if (new_parent) {
    new_parent->AddChild(std::move(self), false);
  } else {
    world_->AdoptRoot(std::move(self));
  }
  if (keep_world) {
    SetWorldPosition(position);
    SetWorldRotation(rotation);
  }
}

// Takes the front child each time because SetParent removes it from this list; the children keep
// their order.
void Object::DetachChildren() {
  while (!children_.empty()) children_.front()->SetParent(parent_, true);
}

Object* Object::Root() {
  Object* at = this;
  while (at->parent_) at = at->parent_;
  return at;
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == active_) return;
  const bool was = ActiveInHierarchy();
  active_ = active;
  // Under an inactive ancestor the effective state stays the same, so the World is not told.
  if (was != ActiveInHierarchy() && world_) world_->ActivityChanged(this);
}

Placement Object::WorldPlacement() const {
  if (!parent_) return Placement{}.Then(transform);
  return parent_->WorldPlacement().Then(transform);
}

Vec3 Object::WorldPosition() const {
  const Placement p = WorldPlacement();
  return {p.offset.x, p.offset.y, p.depth};
}

// Undoes the parent's placement, so the next WorldPosition returns the requested point unless the
// parent's scale is zero on an axis.
void Object::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    transform.position = position;
    return;
  }
  const Placement p = parent_->WorldPlacement();
  const Vec2 local = p.Unapply({position.x, position.y});
  transform.position = {local.x, local.y, position.z - p.depth};
}

Vec3 Object::WorldRotation() const {
  const Placement p = WorldPlacement();
  return {0, p.mirrored ? 180.0f : 0.0f, NormalizeDegrees(p.angle)};
}

void Object::SetWorldRotation(Vec3 rotation) {
  const bool want_flip = IsMirror(rotation.y);
  bool parent_flip = false;
  float parent_angle = 0;
  if (parent_) {
    const Placement p = parent_->WorldPlacement();
    parent_flip = p.mirrored;
    parent_angle = p.angle;
  }
  const bool flip = want_flip != parent_flip;
  // Solves the angle rule in Placement::Then for the local angle. For a parent at 30 and a wanted
  // flipped 10, the local angle is 10 + 30 = 40, and -30 + 40 gives 10 again.
  transform.rotation = {0, flip ? 180.0f : 0.0f,
                        NormalizeDegrees(rotation.z - (flip ? -parent_angle : parent_angle))};
}

// Column lengths are never negative, so the sign of a negative scale is lost.
Vec3 Object::LossyScale() const {
  const Placement p = WorldPlacement();
  return {std::hypot(p.a, p.b), std::hypot(p.c, p.d), 1.0f};
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set before the World hears of the component, so object() already works there.
  // Templates are not announced.
  raw->object_ = this;
  components_.push_back(std::move(component));
  if (world_ && !is_template_) world_->ComponentAdded(raw);
  return raw;
}

void Object::AttachTo(World* world, bool is_template) {
  world_ = world;
  is_template_ = is_template;
  for (auto& child : children_) child->AttachTo(world, is_template);
}

// Only flags the whole subtree; nothing is deleted here.
void Object::MarkDestroyed() {
  pending_destroy_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

Component::~Component() = default;

World& Component::world() const {
  if (!object_ || !object_->world()) throw EmptyReference("component outside a world");
  return *object_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // The flag changes before the notification, so the World sees the new value.
  enabled_ = enabled;
  if (object_ && object_->world() && !object_->IsTemplate()) {
    object_->world()->ComponentActivityChanged(this);
  }
}

float Component::FrameTime() const { return world().time().FrameTime(); }
float Component::UnscaledFrameTime() const { return world().time().UnscaledFrameTime(); }
void Component::Start(Routine routine) { world().StartRoutine(this, std::move(routine)); }

}  // namespace engine
