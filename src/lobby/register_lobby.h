#pragma once
// The lobby's components.
#include "engine/registry.h"

namespace game {
void RegisterLobby(engine::Registry& registry);
}
