#include "game.h"

#include "engine/engine.h"

namespace game {

void RegisterGame(engine::Registry& registry) { engine::RegisterEngine(registry); }

void LoadContent(engine::Content& content) {
  engine::InstallBakedAssetLoaders(content);
  engine::ContentLoader loader;
  loader.LoadAll(content);
}

engine::Data ContentCounts(const engine::Content&) {
  return {{"fighters", 0}, {"scrolls", 0}, {"summons", 0}, {"cards", 0},
          {"maps", 0},     {"covers", 0},  {"tracks", 0}};
}

}  // namespace game
