#pragma once
// Registration of the game state's records and components, one explicit call.
#include "engine/registry.h"

namespace game {

/// Registers the records (game state, saved records, catalogue entries) and the lobby's date components.
void RegisterState(engine::Registry& registry);

}  // namespace game
