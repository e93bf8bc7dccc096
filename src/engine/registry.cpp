/*
 * Keeps class and record descriptions, found by content name or by C++ type. The name maps own
 * them and the type maps only point at them; Create goes from a name to its class's factory.
 */
#include "engine/registry.h"

#include <stdexcept>

namespace engine {

const ClassInfo& Registry::Add(std::unique_ptr<ClassInfo> info) {
  // Checked before either map changes, so a duplicate name leaves both intact.
  if (classes_.count(info->name)) throw std::logic_error("class registered twice: " + info->name);
  const ClassInfo* raw = info.get();
  by_type_[info->type] = raw;
  classes_[info->name] = std::move(info);
  return *raw;
}

const ClassInfo* Registry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::FindByType(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

const RecordInfo* Registry::FindRecord(const std::string& name) const {
  auto it = records_.find(name);
  return it == records_.end() ? nullptr : it->second.get();
}

const RecordInfo* Registry::FindRecordByType(std::type_index type) const {
  auto it = records_by_type_.find(type);
  return it == records_by_type_.end() ? nullptr : it->second;
}

// typeid gives the object's dynamic type and the match is exact: an unregistered subclass gives
// null, not its base.
const ClassInfo* Registry::InfoOf(const Component& component) const { return FindByType(typeid(component)); }

std::unique_ptr<Component> Registry::Create(const std::string& name) const {
  const ClassInfo* info = Find(name);
  if (!info || !info->create) return nullptr;
  auto made = info->create();
  made->info_ = info;
  return made;
}

}  // namespace engine
