/*
 * Hands the game's record and component types to the registry it is given. Records go in under the
 * kind each type declares as kRecordKind, components under the name spelled out here, so a new
 * type needs its own line.
 */
#include "state/register_state.h"

#include "state/information.h"
#include "state/read_bag.h"
#include "state/scene_switch.h"

namespace game {

namespace {

template <class T>
void Record(engine::Registry& registry) {
  registry.RegisterRecord<T>(T::kRecordKind);
}

}  // namespace

void RegisterState(engine::Registry& registry) {
  Record<PlayerData>(registry);
  Record<Bag>(registry);
  Record<Settings>(registry);
  Record<KeyBorad>(registry);
  Record<PlayerInformation>(registry);
  Record<MijuanInformation>(registry);
  Record<TonglingInformation>(registry);
  Record<卡牌>(registry);
  Record<试炼人物>(registry);
  Record<Information>(registry);
  registry.Register<ReadBag>("ReadBag");
  registry.Register<Test>("Test");
  registry.Register<ChangeScenes>("ChangeScenes");
  registry.Register<StartButton>("StartButton");
}

}  // namespace game
