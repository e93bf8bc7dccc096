#pragma once
#include "engine/registry.h"

namespace game {

/// The lobby's behaviours: the lobby controller and the layout editor's buttons.
void RegisterLobby(engine::Registry& registry);

}  // namespace game
