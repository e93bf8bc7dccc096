/*
 * Registers a second group of battle classes under strings spelled like the classes, with no name
 * shared with RegisterBattle's list.
 */
#include "battle/register_battle_presentation.h"

#include "battle/camera_rig.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/touch.h"

namespace game {

void RegisterBattlePresentation(engine::Registry& registry) {
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<CameraZoom>("CameraZoom");
  registry.Register<CameraFight>("CameraFight");
  registry.Register<FadeColor>("FadeColor");
  registry.Register<ToFade>("ToFade");
  registry.Register<PlaySound>("PlaySound");
  registry.Register<StartSound>("StartSound");
  registry.Register<Delete>("Delete");
  registry.Register<Once>("Once");
  registry.Register<ScreenChange>("ScreenChange");
  // A set's state hooks are created by registered name while the set is read, so a class used as a
  // hook must be registered before that set loads.
  registry.Register<SetNormalizedTime>("SetNormalizedTime");
  registry.Register<AoyiPicture>("AoyiPicture");
  registry.Register<FloatPointBase>("FloatPointBase");
  registry.Register<Skillphoto>("Skillphoto");
  registry.Register<button1>("button1");
  registry.Register<JoyStick2>("JoyStick2");
}

}  // namespace game
