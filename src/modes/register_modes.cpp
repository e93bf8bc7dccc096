/*
 * Registers six component types with the engine's registry, each under a string that matches its
 * class name letter for letter.
 */
#include "modes/register_modes.h"

#include "modes/choose_system.h"

namespace game {

void RegisterModes(engine::Registry& registry) {
  registry.Register<ChooseButton>("ChooseButton");
  registry.Register<ChooseButton2>("ChooseButton2");
  registry.Register<ChooseButton3>("ChooseButton3");
  registry.Register<CreatButton>("CreatButton");
  registry.Register<ChooseSystem>("ChooseSystem");
  registry.Register<TabLook>("TabLook");
}

}  // namespace game
