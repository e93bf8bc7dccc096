#pragma once
#include "engine/registry.h"

namespace game {

/// Registers the fighters and their own attack objects.
void RegisterFighters(engine::Registry& registry);

}  // namespace game
