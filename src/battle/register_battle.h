#pragma once
// Registers the battle core's behaviours.
#include "engine/registry.h"

namespace game {

/// The fighter base, the attack objects and the battle system.
void RegisterBattle(engine::Registry& registry);

}  // namespace game
