#include "lobby/cover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "game.h"
#include "lobby/register_lobby.h"
#include "state/memory_files.h"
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

// True when `period` fits a whole number of times into `loop`.
bool Divides(float period, float loop) {
  const float times = loop / period;
  return std::abs(times - std::round(times)) < 1e-3f;
}

// The lobby's own list: every cover it offers is a clip of its own that comes back to its first frame at
// its loop, so it plays without a seam.
TEST(CoverTest, TheLobbysCoversLoopWithoutASeam) {
  engine::Registry registry;
  engine::Content content(registry);
  RegisterGame(registry);
  content.SetFolders(LANTERN_CONTENT_DIR, LANTERN_ASSETS_DIR);
  LoadContent(content);
  testing::MemoryFileStore files;
  files.folders.insert("");
  engine::Services services;
  services.files = &files;
  engine::World world(registry, content, services);
  world.LoadScene("Player2");
  const auto* cover = world.FindByName("Cover")->Get<Cover>();
  ASSERT_GE(cover->videos.size(), 1u);
  ASSERT_LE(cover->videos.size(), 12u);
  std::set<const engine::VideoClip*> seen;
  for (const auto& video : cover->videos) {
    const engine::VideoClip* clip = video.TryGet();
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name);
    EXPECT_TRUE(seen.insert(clip).second) << "offered twice";
    EXPECT_TRUE(Divides(clip->sway_period, clip->loop));
    std::set<std::string> names;
    for (const auto& layer : clip->layers) {
      EXPECT_TRUE(names.insert(layer.name).second) << layer.name << " twice";
      EXPECT_NE(layer.image.TryGet(), nullptr) << layer.name;
      for (const auto& motion : layer.motions) EXPECT_TRUE(Divides(motion.period, clip->loop)) << layer.name;
    }
  }
}

}  // namespace
}  // namespace game
