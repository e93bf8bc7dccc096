#pragma once
// One field list per class. It serves loading content, animation keys, saving and inspection.
//
//   static void Describe(Schema<Dv_i>& schema) { schema.Extends<lr>().Field("j", &Dv_i::j); }
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Object;
class Component;

/// A mistake in content or a file: one line naming the file and the place in it.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& line) : std::runtime_error(line) {}
};

/// Finds what names in data refer to. Implemented by the content loader.
class Resolver {
 public:
  virtual ~Resolver() = default;
  /// An object by path: "." the instance root, "A/B" below it, "/A/B" from the scene's roots. Null if none.
  virtual Object* FindObject(const std::string& path) = 0;
  /// An asset of the given kind by name, or null.
  virtual const void* FindAsset(std::type_index kind, const std::string& name) = 0;
  /// A shared record by name, or null.
  virtual void* FindRecord(std::type_index kind, const std::string& name) = 0;
};

/// Where a read is happening, for error messages, and how to resolve names.
class ReadContext {
 public:
  ReadContext(std::string file, Resolver* resolver) : file_(std::move(file)), resolver_(resolver) {}

  Resolver* resolver() const { return resolver_; }
  const std::string& file() const { return file_; }

  /// Names the place being read: "children[2].Attack.damage".
  std::string Place() const;
  [[noreturn]] void Fail(const std::string& message) const;

  /// Enters a key or index for the duration of a scope.
  class Scope {
   public:
    Scope(ReadContext& context, std::string step) : context_(context) {
      context_.path_.push_back(std::move(step));
    }
    ~Scope() { context_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
  };

  /// Runs once the whole tree exists, for references between its objects.
  void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
  void RunDeferred();

  /// True when unknown keys are errors (content); false when they are ignored (save files).
  bool strict = true;

 private:
  std::string file_;
  Resolver* resolver_;
  std::vector<std::string> path_;
  std::vector<std::function<void()>> deferred_;
};

/// While cloning a template: maps the template's objects and components to the new instance's.
struct CloneMap {
  std::unordered_map<const Tracked*, Tracked*> map;
  template <class T>
  T* Remap(T* source) const {
    auto it = map.find(source);
    return it == map.end() ? source : static_cast<T*>(it->second);
  }
};

/// What the schema can do with one C++ type of field.
class TypeOps {
 public:
  virtual ~TypeOps() = default;
  virtual std::string Name() const = 0;
  virtual void Read(void* field, const Data& data, ReadContext& context) const = 0;
  virtual Data Write(const void* field) const = 0;
  virtual void Copy(void* to, const void* from, const CloneMap& map) const = 0;
  /// For animation keys: a float that eases between keys, or a value that jumps.
  virtual bool Eases() const { return false; }
  virtual void Blend(void* field, const Data& a, const Data& b, float t, ReadContext& context) const {
    Read(field, t < 1.0f ? a : b, context);
  }
};

template <class T, class Enable = void>
struct TypeTraits;  // specialised below for each supported field type

template <class T>
const TypeOps& OpsFor() {
  static const TypeTraits<T> ops;
  return ops;
}

/// One named field of a class.
struct FieldInfo {
  std::string name;
  const TypeOps* ops = nullptr;
  std::function<void*(void*)> address;  ///< from a pointer to the described class to the field
};

/// A method that content may call by name: a button handler or an animation event.
struct HandlerInfo {
  std::string name;
  std::string argument;  ///< type name of the argument, empty when none
  std::function<void(void* self, const Data& argument, ReadContext& context)> call;
};

/// Everything known about one described class.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  const ClassInfo* base = nullptr;
  std::vector<std::string> bases;  ///< names of every ancestor class
  std::vector<FieldInfo> fields;   ///< the base's first
  std::map<std::string, HandlerInfo> handlers;
  std::function<std::unique_ptr<Component>()> create;  ///< null for abstract classes and records
  std::function<void*(Component*)> self;               ///< a component as a pointer to this class

  const FieldInfo* FindField(const std::string& field) const;
  const HandlerInfo* FindHandler(const std::string& handler) const;
  bool IsA(const std::string& class_name) const;
};

/// Collects the fields and handlers of class T.
template <class T>
class Schema {
 public:
  explicit Schema(ClassInfo& info) : info_(info) {}

  template <class M>
  Schema& Field(const std::string& name, M T::*member) {
    info_.fields.push_back(
        {name, &OpsFor<M>(), [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
    return *this;
  }

  /// Takes the fields and handlers of a base class first.
  template <class B>
  Schema& Extends() {
    static_assert(std::is_base_of_v<B, T>);
    ClassInfo base_info;
    Schema<B> base_schema(base_info);
    B::Describe(base_schema);
    for (auto& field : base_info.fields) {
      auto inner = field.address;
      info_.fields.push_back({field.name, field.ops, [inner](void* self) -> void* {
                                return inner(static_cast<B*>(static_cast<T*>(self)));
                              }});
    }
    for (auto& [name, handler] : base_info.handlers) {
      auto inner = handler.call;
      info_.handlers[name] = {handler.name, handler.argument,
                              [inner](void* self, const Data& argument, ReadContext& context) {
                                inner(static_cast<B*>(static_cast<T*>(self)), argument, context);
                              }};
    }
    for (auto& name : base_info.bases) info_.bases.push_back(name);
    inheritance_.push_back(std::type_index(typeid(B)));
    return *this;
  }

  /// Names a base class for IsA tests (called by Registry with the base's registered name).
  void AddBaseName(const std::string& name) { info_.bases.push_back(name); }

  Schema& Handler(const std::string& name, void (T::*method)()) {
    info_.handlers[name] = {
        name, "", [method](void* self, const Data&, ReadContext&) { (static_cast<T*>(self)->*method)(); }};
    return *this;
  }

  template <class A>
  Schema& Handler(const std::string& name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.handlers[name] = {name, OpsFor<Arg>().Name(),
                            [method](void* self, const Data& argument, ReadContext& context) {
                              Arg value{};
                              OpsFor<Arg>().Read(&value, argument, context);
                              context.RunDeferred();  // an object argument resolves now
                              (static_cast<T*>(self)->*method)(value);
                            }};
    return *this;
  }

  const std::vector<std::type_index>& inheritance() const { return inheritance_; }

 private:
  ClassInfo& info_;
  std::vector<std::type_index> inheritance_;
};

// ------------------------------------------------------------------------------------------ type traits

namespace detail {
std::string DataTypeName(const Data& data);
/// The name of a referenced object or component's object, or null when empty.
Data NameOf(const Tracked* target);
}  // namespace detail

template <>
struct TypeTraits<bool> : TypeOps {
  std::string Name() const override { return "bool"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_boolean()) context.Fail("expected true or false, got " + detail::DataTypeName(data));
    *static_cast<bool*>(field) = data.get<bool>();
  }
  Data Write(const void* field) const override { return *static_cast<const bool*>(field); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<bool*>(to) = *static_cast<const bool*>(from);
  }
};

template <>
struct TypeTraits<int> : TypeOps {
  std::string Name() const override { return "int"; }
  void Read(void* field, const Data& data, ReadContext& context) const override;
  Data Write(const void* field) const override {
    return static_cast<std::int64_t>(*static_cast<const int*>(field));
  }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<int*>(to) = *static_cast<const int*>(from);
  }
};

template <>
struct TypeTraits<float> : TypeOps {
  std::string Name() const override { return "float"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_number()) context.Fail("expected a number, got " + detail::DataTypeName(data));
    *static_cast<float*>(field) = data.get<float>();
  }
  Data Write(const void* field) const override { return *static_cast<const float*>(field); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<float*>(to) = *static_cast<const float*>(from);
  }
  bool Eases() const override { return true; }
  void Blend(void* field, const Data& a, const Data& b, float t, ReadContext& context) const override {
    float x = 0, y = 0;
    Read(&x, a, context);
    Read(&y, b, context);
    *static_cast<float*>(field) = x + (y - x) * t;
  }
};

template <>
struct TypeTraits<std::string> : TypeOps {
  std::string Name() const override { return "string"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_string()) context.Fail("expected a string, got " + detail::DataTypeName(data));
    *static_cast<std::string*>(field) = data.get<std::string>();
  }
  Data Write(const void* field) const override { return *static_cast<const std::string*>(field); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
  }
};

/// Raw data kept as authored (a handler argument).
template <>
struct TypeTraits<Data> : TypeOps {
  std::string Name() const override { return "data"; }
  void Read(void* field, const Data& data, ReadContext&) const override { *static_cast<Data*>(field) = data; }
  Data Write(const void* field) const override { return *static_cast<const Data*>(field); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<Data*>(to) = *static_cast<const Data*>(from);
  }
};

template <>
struct TypeTraits<Vec2> : TypeOps {
  std::string Name() const override { return "vec2"; }
  void Read(void* field, const Data& data, ReadContext& context) const override;
  Data Write(const void* field) const override;
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<Vec2*>(to) = *static_cast<const Vec2*>(from);
  }
};

/// A position: written as {"x":..,"y":..,"z":..}; content may also give an array of two or three numbers.
template <>
struct TypeTraits<Vec3> : TypeOps {
  std::string Name() const override { return "vec3"; }
  void Read(void* field, const Data& data, ReadContext& context) const override;
  Data Write(const void* field) const override;
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<Vec3*>(to) = *static_cast<const Vec3*>(from);
  }
};

template <>
struct TypeTraits<Color> : TypeOps {
  std::string Name() const override { return "color"; }
  void Read(void* field, const Data& data, ReadContext& context) const override;
  Data Write(const void* field) const override;
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<Color*>(to) = *static_cast<const Color*>(from);
  }
};

template <class E>
struct TypeTraits<std::vector<E>> : TypeOps {
  std::string Name() const override { return "list of " + OpsFor<E>().Name(); }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_array()) context.Fail("expected a list, got " + detail::DataTypeName(data));
    auto& list = *static_cast<std::vector<E>*>(field);
    list.clear();
    list.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      ReadContext::Scope scope(context, "[" + std::to_string(i + 1) + "]");
      OpsFor<E>().Read(&list[i], data[i], context);
    }
  }
  Data Write(const void* field) const override {
    Data out = Data::array();
    for (const auto& e : *static_cast<const std::vector<E>*>(field)) out.push_back(OpsFor<E>().Write(&e));
    return out;
  }
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    const auto& source = *static_cast<const std::vector<E>*>(from);
    auto& target = *static_cast<std::vector<E>*>(to);
    target.clear();
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) OpsFor<E>().Copy(&target[i], &source[i], map);
  }
};

/// A list of flags: std::vector<bool> packs its elements, so it is read and written element by element.
template <>
struct TypeTraits<std::vector<bool>> : TypeOps {
  std::string Name() const override { return "list of bool"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_array()) context.Fail("expected a list, got " + detail::DataTypeName(data));
    std::vector<bool> list(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      ReadContext::Scope scope(context, "[" + std::to_string(i + 1) + "]");
      bool flag = false;
      OpsFor<bool>().Read(&flag, data[i], context);
      list[i] = flag;
    }
    *static_cast<std::vector<bool>*>(field) = std::move(list);
  }
  Data Write(const void* field) const override {
    Data out = Data::array();
    for (bool flag : *static_cast<const std::vector<bool>*>(field)) out.push_back(flag);
    return out;
  }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<std::vector<bool>*>(to) = *static_cast<const std::vector<bool>*>(from);
  }
};

/// Reads a reference path and resolves it once the whole tree exists.
Object* ResolveObjectPath(const Data& data, ReadContext& context);
Component* FindComponentOfType(Object* object, const std::function<bool(Component*)>& accepts);

template <class T>
struct TypeTraits<Ref<T>> : TypeOps {
  std::string Name() const override { return std::string("reference"); }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    auto* ref = static_cast<Ref<T>*>(field);
    if (data.is_null() || (data.is_string() && data.get<std::string>().empty())) {
      ref->Reset();
      return;
    }
    if (!data.is_string()) context.Fail("expected a path, got " + detail::DataTypeName(data));
    std::string place = context.Place();
    context.Defer([ref, data, &context, place] {
      Object* object = ResolveObjectPath(data, context);
      if (!object) context.Fail("no object at \"" + data.get<std::string>() + "\" (" + place + ")");
      if constexpr (std::is_same_v<T, Object>) {
        *ref = Ref<T>(object);
      } else {
        Component* found =
            FindComponentOfType(object, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        if (!found)
          context.Fail("\"" + data.get<std::string>() + "\" has no component of the needed kind (" + place +
                       ")");
        *ref = Ref<T>(dynamic_cast<T*>(found));
      }
    });
  }
  Data Write(const void* field) const override {
    return detail::NameOf(static_cast<const Ref<T>*>(field)->TryGet());
  }
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    const auto& source = *static_cast<const Ref<T>*>(from);
    *static_cast<Ref<T>*>(to) = Ref<T>(map.Remap(source.TryGet()));
  }
};

/// A named asset that lives for the process: a picture, a sound, a template, an animation set, a font.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(const T* target, std::string name = {}) : target_(target), name_(std::move(name)) {}
  const T* Get() const {
    if (!target_) throw EmptyReference("empty asset reference");
    return target_;
  }
  const T* TryGet() const { return target_; }
  const T* operator->() const { return Get(); }
  explicit operator bool() const { return target_ != nullptr; }
  const std::string& name() const { return name_; }
  friend bool operator==(const Asset& a, const Asset& b) { return a.target_ == b.target_; }

 private:
  const T* target_ = nullptr;
  std::string name_;
};

template <class T>
struct TypeTraits<Asset<T>> : TypeOps {
  std::string Name() const override { return "asset"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    auto* asset = static_cast<Asset<T>*>(field);
    if (data.is_null() || (data.is_string() && data.get<std::string>().empty())) {
      *asset = Asset<T>();
      return;
    }
    if (!data.is_string()) context.Fail("expected an asset name, got " + detail::DataTypeName(data));
    const auto name = data.get<std::string>();
    const void* found = context.resolver() ? context.resolver()->FindAsset(typeid(T), name) : nullptr;
    if (!found) context.Fail(std::string("unknown ") + T::kKindName + " \"" + name + "\"");
    *asset = Asset<T>(static_cast<const T*>(found), name);
  }
  Data Write(const void* field) const override { return static_cast<const Asset<T>*>(field)->name(); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<Asset<T>*>(to) = *static_cast<const Asset<T>*>(from);
  }
};

/// A reference to a shared record that lives for the process (the game state, the catalogue entries).
template <class T>
class RecordRef {
 public:
  RecordRef() = default;
  RecordRef(T* target, std::string name) : target_(target), name_(std::move(name)) {}
  T* Get() const {
    if (!target_) throw EmptyReference(std::string("empty record reference to ") + T::kRecordKind);
    return target_;
  }
  T* TryGet() const { return target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return target_ != nullptr; }
  const std::string& name() const { return name_; }
  friend bool operator==(const RecordRef& a, const RecordRef& b) { return a.target_ == b.target_; }

 private:
  T* target_ = nullptr;
  std::string name_;
};

template <class T>
struct TypeTraits<RecordRef<T>> : TypeOps {
  std::string Name() const override { return std::string("record ") + T::kRecordKind; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    auto* ref = static_cast<RecordRef<T>*>(field);
    if (data.is_null() || (data.is_string() && data.get<std::string>().empty())) {
      *ref = RecordRef<T>();
      return;
    }
    if (!data.is_string()) context.Fail("expected a record name, got " + detail::DataTypeName(data));
    const auto name = data.get<std::string>();
    void* found = context.resolver() ? context.resolver()->FindRecord(typeid(T), name) : nullptr;
    if (!found) context.Fail(std::string("unknown ") + T::kRecordKind + " \"" + name + "\"");
    *ref = RecordRef<T>(static_cast<T*>(found), name);
  }
  Data Write(const void* field) const override { return static_cast<const RecordRef<T>*>(field)->name(); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    *static_cast<RecordRef<T>*>(to) = *static_cast<const RecordRef<T>*>(from);
  }
};

/// A plain struct described by its own Describe(Schema<T>&): written as an object with its fields in order.
template <class T>
concept DescribedValue = requires(Schema<T>& s) {
  T::Describe(s);
}
&&!std::is_base_of_v<Tracked, T>;

/// Reads every key of `data` that names a field; strict contexts fail on unknown keys.
void ReadFields(const ClassInfo& info, void* self, const Data& data, ReadContext& context);
Data WriteFields(const ClassInfo& info, const void* self);
void CopyFields(const ClassInfo& info, void* to, const void* from, const CloneMap& map);

template <class T>
const ClassInfo& ValueInfo() {
  static const ClassInfo info = [] {
    ClassInfo made;
    made.type = typeid(T);
    Schema<T> schema(made);
    T::Describe(schema);
    return made;
  }();
  return info;
}

template <DescribedValue T>
struct TypeTraits<T> : TypeOps {
  std::string Name() const override { return "record"; }
  void Read(void* field, const Data& data, ReadContext& context) const override {
    if (!data.is_object()) context.Fail("expected a table, got " + detail::DataTypeName(data));
    ReadFields(ValueInfo<T>(), field, data, context);
  }
  Data Write(const void* field) const override { return WriteFields(ValueInfo<T>(), field); }
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    CopyFields(ValueInfo<T>(), to, from, map);
  }
};

}  // namespace engine
