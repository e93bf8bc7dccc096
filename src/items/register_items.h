#pragma once
// Registers the behaviours of battle items: scroll effects, victim states, passive effects and item hitboxes.
#include "engine/registry.h"

namespace game {

/// The effects scroll uses spawn, the states item hits leave on a fighter and the passive effects of scrolls,
/// cards and arenas.
void RegisterItems(engine::Registry& registry);

}  // namespace game
