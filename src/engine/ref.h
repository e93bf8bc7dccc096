#pragma once
// Safe references: a reference to an object or component that reads as empty once its target is destroyed.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Shared by a living thing and every reference to it; cleared when the thing is destroyed.
struct LifeToken {
  bool alive = true;
};

/// Base of everything a Ref can point at: objects and components.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<LifeToken>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }

  bool Alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

/// Thrown when an empty or dead reference is used. The engine catches it at the hook, logs it once and goes
/// on.
class EmptyReference : public std::runtime_error {
 public:
  explicit EmptyReference(const std::string& what) : std::runtime_error(what) {}
};

/// A reference to a tracked T. Reading through an empty one throws EmptyReference, never undefined behaviour.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) {        // NOLINT(google-explicit-constructor)
    if (target) {
      ptr_ = target;
      life_ = target->Life();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)
      : ptr_(other.Raw()), life_(other.Token()) {}  // NOLINT(google-explicit-constructor)

  /// True while the target lives.
  bool Valid() const { return ptr_ && life_ && life_->alive; }
  explicit operator bool() const { return Valid(); }

  T* Get() const {
    if (!Valid()) throw EmptyReference(std::string("empty reference to ") + typeid(T).name());
    return ptr_;
  }
  /// The target, or nullptr when it is gone.
  T* TryGet() const { return Valid() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  /// Two references are equal when both are empty or both name the same living target.
  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // For conversions between Ref types; not for game code.
  T* Raw() const { return ptr_; }
  const std::shared_ptr<LifeToken>& Token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

/// Casts a reference down; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.TryGet()));
}

/// A set of references that iterates in insertion order and forgets targets once they are destroyed.
template <class T>
class RefSet {
 public:
  /// Adds a living target; false when it was already there (or is empty).
  bool Add(const Ref<T>& ref) {
    if (!ref || Contains(ref)) return false;
    items_.push_back(ref);
    return true;
  }
  bool Remove(const Ref<T>& ref) {
    Prune();
    auto it = std::find(items_.begin(), items_.end(), ref);
    if (it == items_.end() || !ref) return false;
    items_.erase(it);
    return true;
  }
  bool Contains(const Ref<T>& ref) const {
    if (!ref) return false;
    return std::any_of(items_.begin(), items_.end(), [&](const Ref<T>& r) { return r == ref; });
  }
  void Clear() { items_.clear(); }
  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](auto& r) { return r.Valid(); }));
  }
  bool Empty() const { return Count() == 0; }
  /// A copy of the living members, in insertion order: safe to iterate while the set changes.
  std::vector<Ref<T>> Snapshot() const {
    std::vector<Ref<T>> out;
    for (const auto& r : items_)
      if (r) out.push_back(r);
    return out;
  }

 private:
  void Prune() {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r.Valid(); }),
                 items_.end());
  }
  std::vector<Ref<T>> items_;
};

/// The living members of a list of references, as plain references, in order.
template <class T>
std::vector<std::reference_wrapper<T>> Living(const std::vector<Ref<T>>& list) {
  std::vector<std::reference_wrapper<T>> out;
  for (const auto& r : list)
    if (r) out.emplace_back(*r.TryGet());
  return out;
}

}  // namespace engine
