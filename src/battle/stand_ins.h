#pragma once
// Small stand-ins for battle classes that the fighter base and the battle system reach, until their full
// versions replace them. Each keeps the fields and operations the rules use, under the names the full
// version has. The HUD, touch controls, camera rig, floating numbers and match controller are already the
// full ones.
#include "battle/camera_rig.h"
#include "battle/creat_player.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/touch.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/ui.h"

namespace game {}  // namespace game
