#pragma once
// Registers the behaviours of battle items: victim states, passive effects and item hitboxes.
#include "engine/registry.h"

namespace game {

/// The states item hits leave on a fighter and the passive effects of scrolls, cards and arenas.
void RegisterItems(engine::Registry& registry);

}  // namespace game
