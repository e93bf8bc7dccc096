#include "lobby/cover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "lobby/register_lobby.h"
#include "state/register_state.h"

namespace game {
namespace {

using engine::Data;

// Twelve covers: the player starts on the first and takes the chosen one; a choice without a clip (a save
// from a game with more covers, or a bad value) keeps the first.
TEST(CoverTest, ThePlayerTakesTheChosenCoversClip) {
  engine::Registry registry;
  engine::Content content(registry);
  engine::RegisterEngine(registry);
  RegisterState(registry);
  RegisterLobby(registry);
  std::vector<const engine::VideoClip*> clips;
  Data names = Data::array();
  for (int i = 0; i < 12; ++i) {
    const std::string name = "cover" + std::to_string(i);
    clips.push_back(content.AddAsset(name, std::make_unique<engine::VideoClip>()));
    names.push_back(name);
  }
  content.LoadRecords(Data{{"Bag", {{"class", "Bag"}}}}, "catalogue/test.lua");
  content.AddScene(
      "Player2", "scenes/lobby.lua",
      Data::array({Data{
          {"name", "Cover"},
          {"components",
           Data::array({Data{{"class", "VideoPlayer"}, {"clip", "cover0"}},
                        Data{{"class", "Cover"}, {"videos", names}, {"vp", "/Cover"}, {"bag", "Bag"}}})}}}));
  engine::World world(registry, content, engine::Services{});
  const std::pair<int, int> cases[] = {{11, 11}, {3, 3}, {0, 0}, {12, 0}, {-1, 0}};
  for (const auto& [chosen, shown] : cases) {
    SCOPED_TRACE(chosen);
    content.Record<Bag>("Bag")->nowcover = chosen;
    world.LoadScene("Player2");
    world.Frame();
    const auto* player = world.FindByName("Cover")->Get<engine::VideoPlayer>();
    EXPECT_EQ(player->clip.TryGet(), clips[static_cast<std::size_t>(shown)]);
  }
}

}  // namespace
}  // namespace game
