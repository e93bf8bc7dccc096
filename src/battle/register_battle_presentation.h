#pragma once
#include "engine/registry.h"

namespace game {

/// Registers the battle's HUD, touch controls, camera rig and small behaviours.
void RegisterBattlePresentation(engine::Registry& registry);

}  // namespace game
