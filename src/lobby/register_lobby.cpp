#include "lobby/register_lobby.h"

#include "lobby/layout_editor.h"
#include "lobby/lobby_controller.h"

namespace game {

void RegisterLobby(engine::Registry& registry) {
  registry.Register<KeBoard2>("KeBoard2");
  registry.Register<LayoutHandle>("LayoutHandle");
}

}  // namespace game
