#include "game.h"

#include "engine/content.h"
#include "engine/registry.h"

namespace game {

// The game's folders register here, one call each, as they arrive.
void RegisterGame(engine::Registry&) {}

// The content loader goes here; until then there is no scene and the game shows a plain window.
void LoadContent(engine::Content&) {}

}  // namespace game
