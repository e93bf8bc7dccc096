#pragma once
// Registers the battle core's behaviours.
#include "engine/registry.h"

namespace game {

/// The fighter base, attack objects, the effect behaviours their templates carry, the battle system and the
/// small stand-ins they reach.
void RegisterBattle(engine::Registry& registry);

}  // namespace game
