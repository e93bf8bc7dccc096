#include "game.h"

#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/figure.h"
#include "engine/physics.h"
#include "engine/video.h"
#include "state/register_state.h"

namespace game {

void RegisterGame(engine::Registry& registry) {
  engine::RegisterEngine(registry);
  RegisterState(registry);
  RegisterBattle(registry);
  RegisterBattlePresentation(registry);
}

void LoadContent(engine::Content& content) {
  engine::InstallBakedAssetLoaders(content);
  engine::ContentLoader loader;
  // Rigs first, then the animation sets that name them.
  loader.AddSection("figures",
                    [](engine::Content& into, const std::string& name, const engine::Data& data,
                       const std::string& file) { engine::LoadFigureRig(into, name, data, file); });
  loader.AddSection("animation_sets",
                    [](engine::Content& into, const std::string& name, const engine::Data& data,
                       const std::string& file) { engine::LoadAnimationSet(into, name, data, file); });
  loader.AddSection("videos", [](engine::Content& into, const std::string& name, const engine::Data& data,
                                 const std::string& file) {
    into.AddAsset(name, engine::VideoClip::Read(name, data, file, into));
  });
  loader.AddSection("collisions", [](engine::Content& into, const std::string& name, const engine::Data& data,
                                     const std::string& file) {
    into.AddAsset(name,
                  std::make_unique<engine::CollisionMatrix>(engine::CollisionMatrix::FromData(data, file)));
  });
  loader.LoadAll(content);
}

engine::Data ContentCounts(const engine::Content&) {
  return {{"fighters", 0}, {"scrolls", 0}, {"summons", 0}, {"cards", 0},
          {"maps", 0},     {"covers", 0},  {"tracks", 0}};
}

}  // namespace game
