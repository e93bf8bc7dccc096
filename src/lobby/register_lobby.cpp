/*
 * Makes three component types known to the engine registry, each under a name equal to its class
 * name.
 */
#include "lobby/register_lobby.h"

#include "lobby/cover.h"
#include "lobby/keboard2.h"
#include "lobby/layout_editor.h"

namespace game {

void RegisterLobby(engine::Registry& registry) {
  registry.Register<KeBoard2>("KeBoard2");
  registry.Register<LayoutHandle>("LayoutHandle");
  registry.Register<Cover>("Cover");
}

}  // namespace game
