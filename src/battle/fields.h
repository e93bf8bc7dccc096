#pragma once
// Reaching a described field of a component by its name: the presentation talks to the battle system and
// to attack objects through the fields they describe, so it needs none of their headers.
#include <string>

#include "engine/object.h"
#include "engine/schema.h"

namespace game {

/// The field `name` of type T of a component, or null when it has none of that type.
template <class T>
T* FieldOf(engine::Component* component, const std::string& name) {
  if (!component || !component->info() || !component->info()->self) return nullptr;
  const engine::FieldInfo* field = component->info()->FindField(name);
  if (!field || field->ops != &engine::OpsFor<T>()) return nullptr;
  return static_cast<T*>(field->address(component->info()->self(component)));
}

}  // namespace game
