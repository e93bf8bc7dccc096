#pragma once
// The components of the selection, versus and trial screens.
#include "engine/registry.h"

namespace game {
void RegisterModes(engine::Registry& registry);
}
