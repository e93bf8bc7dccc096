#pragma once
// Objects in a scene, their transforms, and the behaviour components that give them life.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/schema.h"

namespace engine {

class World;
class Component;
class Collider;
class Routine;
struct UiEvent;
struct PointerEvent;

/// Position, rotation (degrees; about y only 0 or 180, the facing) and scale relative to the parent.
struct Transform {
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
  Vec3 scale{1, 1, 1};
};

/// A 2D affine placement in the world: p' = linear * p + offset; depth adds up separately.
struct Placement {
  float a = 1, b = 0, c = 0, d = 1;  ///< linear part, column major: x' = a*x + c*y, y' = b*x + d*y
  Vec2 offset{0, 0};
  float depth = 0;
  bool mirrored = false;  ///< an odd number of facings of 180 above and at this object
  float angle = 0;        ///< rotation about z, degrees, after the mirror

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Placement Then(const Transform& local) const;
  /// The inverse of the linear part applied to a world point; for re-parenting and world setters.
  Vec2 Unapply(Vec2 p) const;
};

/// A node of a scene: named, tagged, layered, with a transform, children and components.
class Object final : public Tracked {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;

  std::string name;
  std::string tag = "Untagged";
  std::string layer = "Default";
  Transform transform;

  // --- hierarchy
  Object* parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Object* Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  /// A descendant by path "A/B/C" of names, or "0/2/1" of child indices; null when absent.
  Object* Find(const std::string& path) const;
  /// Follows child indices; null when any is out of range.
  Object* ChildAt(std::initializer_list<std::size_t> indices) const;
  /// Appends a child (taking ownership). Keeps the child's world pose unless told otherwise.
  Object* AddChild(std::unique_ptr<Object> child, bool keep_world = false);
  /// Moves this object under another parent (null: to the scene root), appended last.
  void SetParent(Object* new_parent, bool keep_world = true);
  /// Releases this object's children to its own parent (or the scene root), keeping their world poses.
  void DetachChildren();
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object* Root();

  // --- activity
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // --- pose
  Placement WorldPlacement() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  /// World rotation in degrees: y is exactly 0 or 180.
  Vec3 WorldRotation() const;
  void SetWorldRotation(Vec3 rotation);
  /// True when the object faces right in the world (rotation about y of 0).
  bool FacesRight() const { return !WorldPlacement().mirrored; }
  Vec3 LossyScale() const;

  // --- components
  template <class T>
  T* Add();
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  T* GetInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetInParent() const;

  // --- the world
  World* world() const { return world_; }
  /// True for the prototype objects of templates: they never get hooks.
  bool IsTemplate() const { return is_template_; }
  /// True once Destroy was asked for; the object goes at the end of the frame.
  bool PendingDestroy() const { return pending_destroy_; }

 private:
  friend class World;
  friend class SceneBuilder;
  void AttachTo(World* world, bool is_template);
  void MarkDestroyed();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  World* world_ = nullptr;
  bool active_ = true;
  bool is_template_ = false;
  bool pending_destroy_ = false;
};

/// Base of every behaviour. Only the most derived hook runs; it calls its base itself.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  static void Describe(Schema<Component>&) {}

  // Hooks the engine calls.
  virtual void Init() {}
  virtual void Prepare() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void PhysicsTick() {}
  virtual void ContactEnter(Collider&) {}
  virtual void ContactStay(Collider&) {}
  virtual void ContactExit(Collider&) {}
  virtual void Teardown() {}
  virtual void GuiEvent(const UiEvent&) {}
  virtual void AppQuit() {}
  virtual void AppFocus(bool) {}
  virtual void DragBegin(const PointerEvent&) {}
  virtual void Drag(const PointerEvent&) {}
  virtual void DragEnd(const PointerEvent&) {}
  /// Called after enabling or disabling, and when the object's activity in the hierarchy changes.
  virtual void ActivityChanged() {}

  Object& object() const { return *object_; }
  World& world() const;
  const ClassInfo* info() const { return info_; }

  /// Enabled components of active objects get hooks. Colliders stop touching when disabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

 protected:
  // Helpers for behaviours.
  float FrameTime() const;          ///< Scaled frame time of this frame.
  float UnscaledFrameTime() const;  ///< Always 1/60 s.
  /// Starts a routine owned by this component: it ends with its owner.
  void Start(Routine routine);

 private:
  friend class Object;
  friend class World;
  friend class SceneBuilder;
  friend class Registry;
  Object* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool initialized_ = false;
  bool prepared_ = false;
};

// ------------------------------------------------------------------------------------------ templates

template <class T>
T* Object::Add() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* Object::Get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetInChildren(bool include_inactive) const {
  if (!include_inactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetInChildren<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* o = this; o; o = o->parent())
    if (auto* t = o->Get<T>()) return t;
  return nullptr;
}

}  // namespace engine
