#pragma once
// Small stand-ins for battle classes that the fighter base and the battle system reach, until their full
// versions replace them. Each keeps the fields and operations the rules use, under the names the full
// version has. The HUD, touch controls, camera rig and floating numbers are already the full ones.
#include "battle/camera_rig.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/touch.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/ui.h"

namespace game {

/// The match controller; here only the two sides' maximum health for the round.
class CreatPlayer : public engine::Component {
 public:
  float maxhl = 34000;  ///< maximum health of the left side this round
  float maxhr = 34000;  ///< maximum health of the right side this round

  static void Describe(engine::Schema<CreatPlayer>& schema) {
    schema.Field("maxhl", &CreatPlayer::maxhl).Field("maxhr", &CreatPlayer::maxhr);
  }
};

}  // namespace game
