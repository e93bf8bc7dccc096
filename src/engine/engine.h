#pragma once
// Registration of the engine's own components, one explicit call.
#include "engine/registry.h"

namespace engine {

/// Registers every engine component that content may name (camera, colliders, animator, UI...).
void RegisterEngine(Registry& registry);

}  // namespace engine
