#pragma once
// The classes that content may name: behaviours, engine components and shared records.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object.h"
#include "engine/schema.h"

namespace engine {

/// A described record type that lives for the process (game state, catalogue entries).
struct RecordInfo {
  ClassInfo info;
  std::function<std::shared_ptr<void>()> create;
};

class Registry {
 public:
  /// Registers a component class under its content name. Bases must be registered first.
  template <class T>
  const ClassInfo& Register(const std::string& name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    Schema<T> schema(*info);
    T::Describe(schema);
    for (const auto& base : schema.inheritance()) {
      if (const ClassInfo* base_info = FindByType(base)) {
        info->bases.push_back(base_info->name);
        for (const auto& b : base_info->bases) info->bases.push_back(b);
        if (!info->base) info->base = base_info;
      }
    }
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->self = [](Component* c) -> void* { return static_cast<T*>(c); };
    return Add(std::move(info));
  }

  /// Registers a record type; content then creates named instances of it.
  template <class T>
  void RegisterRecord(const std::string& name) {
    auto record = std::make_unique<RecordInfo>();
    record->info.name = name;
    record->info.type = typeid(T);
    Schema<T> schema(record->info);
    T::Describe(schema);
    record->create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    records_by_type_[typeid(T)] = record.get();
    records_[name] = std::move(record);
  }

  const ClassInfo* Find(const std::string& name) const;
  const ClassInfo* FindByType(std::type_index type) const;
  const RecordInfo* FindRecord(const std::string& name) const;
  const RecordInfo* FindRecordByType(std::type_index type) const;
  /// The class information of a live component (its most derived registered class).
  const ClassInfo* InfoOf(const Component& component) const;

  /// Creates a component by class name; null when unknown or abstract.
  std::unique_ptr<Component> Create(const std::string& name) const;

  const std::map<std::string, std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

  // Use counts for the content check: which classes and handlers content names.
  void NoteClassUsed(const std::string& name) { used_classes_.insert(name); }
  void NoteHandlerUsed(const std::string& name) { used_handlers_.insert(name); }
  const std::set<std::string>& used_classes() const { return used_classes_; }
  const std::set<std::string>& used_handlers() const { return used_handlers_; }

 private:
  const ClassInfo& Add(std::unique_ptr<ClassInfo> info);
  std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
  std::map<std::type_index, const ClassInfo*> by_type_;
  std::map<std::string, std::unique_ptr<RecordInfo>> records_;
  std::map<std::type_index, const RecordInfo*> records_by_type_;
  std::set<std::string> used_classes_;
  std::set<std::string> used_handlers_;
};

}  // namespace engine
