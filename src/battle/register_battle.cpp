#include "battle/register_battle.h"

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/creat_player.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/player.h"
#include "battle/result_screen.h"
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
  registry.Register<熊猫>("熊猫");
  registry.Register<脱手>("脱手");
  registry.Register<CreatPlayer>("CreatPlayer");
  registry.Register<ResultScreen>("ResultScreen");
}

}  // namespace game
