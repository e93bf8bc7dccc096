/*
 * Start-up glue between the engine and the game. It fills the registry with the behaviours of
 * both, then hands the content loader one callback for each extra section, which turns a named
 * entry into an asset. The counts are a summary taken from the loaded content, partly from the
 * "Information" record and partly from the video assets, so they mean something only after
 * loading.
 */
#include "game.h"

#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/figure.h"
#include "engine/physics.h"
#include "engine/video.h"
#include "fighters/move_list.h"
#include "fighters/register_fighters.h"
#include "items/register_items.h"
#include "lobby/register_lobby.h"
#include "modes/register_modes.h"
#include "state/information.h"
#include "state/register_state.h"

namespace game {

void RegisterGame(engine::Registry& registry) {
  engine::RegisterEngine(registry);
  RegisterState(registry);
  RegisterBattle(registry);
  RegisterBattlePresentation(registry);
  RegisterItems(registry);
  RegisterFighters(registry);
  RegisterModes(registry);
  RegisterLobby(registry);
}

// The loader is told about every section before LoadAll, the one call here that runs it over the
// content.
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
  // The matrix is built from the data as a value, then moved to the heap because the content takes
  // ownership of it.
  loader.AddSection("collisions", [](engine::Content& into, const std::string& name, const engine::Data& data,
                                     const std::string& file) {
    into.AddAsset(name,
                  std::make_unique<engine::CollisionMatrix>(engine::CollisionMatrix::FromData(data, file)));
  });
  // Each fighter's move list, played by the workbench.
  loader.AddSection("moves", [](engine::Content& into, const std::string& name, const engine::Data& data,
                                const std::string& file) { LoadMoveList(into, name, data, file); });
  loader.LoadAll(content);
}

// With no "Information" record, the counts taken from it are 0, while maps and covers are still
// counted from the clips.
engine::Data ContentCounts(const engine::Content& content) {
  const auto* inf = content.Record<Information>("Information");
  std::size_t covers = 0, maps = 0;
  for (const auto& name : content.AssetNames(typeid(engine::VideoClip))) {
    const auto* clip = content.Find<engine::VideoClip>(name);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "covers/a" counts, "old/covers/a" does not. A clip in neither folder is counted nowhere.
    if (clip->file.rfind("covers/", 0) == 0) ++covers;
    if (clip->file.rfind("stages/", 0) == 0) ++maps;
  }
  return {{"fighters", inf ? inf->pl.size() : 0},
          {"scrolls", inf ? inf->mj.size() : 0},
          {"summons", inf ? inf->tl.size() : 0},
          {"cards", inf ? inf->card.size() : 0},
          {"maps", maps},
          {"covers", covers},
          {"tracks", inf ? inf->bgm.size() : 0}};
}

}  // namespace game
