/*
 * Ties battle component classes to the text names by which the registry looks classes up, one call
 * per class. In this list the key repeats the class's own spelling, so renaming a class means
 * changing its string too, along with the data that names it.
 */
#include "battle/register_battle.h"

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/creat_player.h"
#include "battle/effect_behaviours.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/loading_screen.h"
#include "battle/player.h"
#include "battle/touch.h"
#include "engine/camera.h"
#include "engine/ui.h"

namespace game {

void RegisterBattle(engine::Registry& registry) {
  registry.Register<system>("system");
  registry.Register<Player>("Player");
  registry.Register<lr>("lr");
  registry.Register<lr1>("lr1");
  registry.Register<Attack>("Attack");
  registry.Register<OnceSkill>("OnceSkill");
  registry.Register<Mjlr>("Mjlr");
  // A key outside ASCII matches only when the text that asks for it is stored in the same encoding
  // as this source.
  registry.Register<熊猫>("熊猫");
  registry.Register<脱手>("脱手");
  registry.Register<ShanShuo>("ShanShuo");
  registry.Register<StaySky>("StaySky");
  registry.Register<Xifu>("Xifu");
  registry.Register<Xifu2>("Xifu2");
  registry.Register<scale>("scale");
  registry.Register<Cure>("Cure");
  registry.Register<Follow>("Follow");
  registry.Register<Always>("Always");
  registry.Register<Reduction>("Reduction");
  registry.Register<Rotate>("Rotate");
  registry.Register<KeepRotating>("KeepRotating");
  registry.Register<Move>("Move");
  registry.Register<残影>("残影");
  registry.Register<残影2>("残影2");
  registry.Register<打击特效>("打击特效");
  registry.Register<CreatPlayer>("CreatPlayer");
  registry.Register<加载>("加载");
}

}  // namespace game
