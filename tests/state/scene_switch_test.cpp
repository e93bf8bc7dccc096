/*
 * Runs scene switches in a real World over two small scenes, A and B, built from data, with an
 * in-memory file store that records the writes. Each test loads A and steps frames by hand; all
 * but the first then ask StartButton for a switch. The results are read from the scene name, the
 * overlay, the written files, the music and the loading text.
 */
#include "state/scene_switch.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/world.h"
#include "state/memory_files.h"
#include "state/register_state.h"

namespace game {
namespace {

using engine::Data;

/// A scene with the switching object, its fade overlay, loading screen and a music object.
Data SceneWith(bool iss, const std::string& music_name) {
  // The names under settings, key, bag and inf must match the records that the fixture loads;
  // values that start with a slash are paths to objects of this scene.
  Data start = {{"class", "StartButton"}, {"scenetogo", "B"},          {"change", "/Switch"},
                {"settings", "Settings"}, {"key", "自定义"},           {"bag", "Bag"},
                {"inf", "Information"},   {"sound", "/" + music_name}, {"iss", iss}};
  Data change = {{"class", "ChangeScenes"},
                 {"fade", "/Switch/Fade"},
                 {"loadingScreen", "/Switch/Loading"},
                 {"slider", "/Switch/Loading/Bar"},
                 {"progressText", "/Switch/Loading/Text"},
                 {"fadeDuration", 0.5f}};
  // 0.25 is neither end of a fade, so a fade that runs shows up as a changed alpha.
  Data fade = {{"name", "Fade"},
               {"components",
                Data::array({Data{{"class", "UiRect"}}, Data{{"class", "CanvasGroup"}, {"alpha", 0.25f}}})}};
  Data loading = {
      {"name", "Loading"},
      {"active", false},
      {"children",
       Data::array({Data{{"name", "Bar"}, {"components", Data::array({Data{{"class", "Slider"}}})}},
                    Data{{"name", "Text"}, {"components", Data::array({Data{{"class", "Text"}}})}}})}};
  Data music = {{"name", music_name},
                {"tag", "guangbo"},
                {"components", Data::array({Data{{"class", "AudioSource"}, {"music", true}}})}};
  Data canvas = {{"name", "Switch"},
                 {"components", Data::array({Data{{"class", "Canvas"}}, start, change})},
                 {"children", Data::array({fade, loading})}};
  return Data::array({music, canvas});
}

class SceneSwitchTest : public ::testing::Test {
 protected:
  SceneSwitchTest() : content(registry) {
    game::RegisterState(registry);
    engine::RegisterEngine(registry);
    content.SetFolders(LANTERN_SOURCE_DIR "/content", LANTERN_SOURCE_DIR "/build/assets");
    content.LoadRecords(Data{{"Information", {{"class", "Information"}}},
                             {"Bag", {{"class", "Bag"}}},
                             {"Settings", {{"class", "Settings"}, {"sound", 0.6f}}},
                             {"自定义", {{"class", "KeyBorad"}}}},
                        "records");
    // A has iss set and stays quiet when it loads; B has it clear, so it saves and fades in. The
    // music names differ so that a test can tell whose object survived.
    content.AddScene("A", "a.lua", SceneWith(true, "MusicA"));
    content.AddScene("B", "b.lua", SceneWith(false, "MusicB"));
    files.folders.insert("");
    engine::Services services;
    services.files = &files;
    world = std::make_unique<engine::World>(registry, content, services);
  }

  // Looked up afresh on each call, because a switch brings in the new scene's objects. Load a
  // scene first: the result of the lookup is dereferenced unchecked.
  StartButton& Start() { return *world->FindByName("Switch")->Get<StartButton>(); }
  ChangeScenes& Change() { return *world->FindByName("Switch")->Get<ChangeScenes>(); }
  engine::CanvasGroup& Fade() { return *world->FindByName("Fade")->Get<engine::CanvasGroup>(); }
  // Counts writes, not files: two saves to the same path give 2, until a test clears the list.
  int SettingsWrites() const {
    return static_cast<int>(std::count(files.written.begin(), files.written.end(), "game_saveData/set.txt"));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }

  // Keep this order: members are destroyed in reverse, so the world goes before the files, content
  // and registry it was given.
  engine::Registry registry;
  engine::Content content;
  testing::MemoryFileStore files;
  std::unique_ptr<engine::World> world;
};

TEST_F(SceneSwitchTest, WithIssSetASceneNeitherSavesNorFadesAndTheOverlayKeepsItsAlpha) {
  world->LoadScene("A");
  // Long enough for a save or a fade at the start to show, since B, with iss clear, begins both in
  // its first frame.
  Frames(3);
  EXPECT_EQ(Fade().alpha, 0.25f);
  EXPECT_FALSE(Change().isFade);
  EXPECT_EQ(SettingsWrites(), 1);  // "set.txt" was missing at creation, so it was written from the record
  EXPECT_TRUE(files.files.count("game_saveData/key.txt"));
  EXPECT_FALSE(files.files.count("game_saveData/bag.txt"));  // nothing saved the progress
}

TEST_F(SceneSwitchTest, AFadeOutAskedForTwiceSavesTwiceAndLoadsOnceAfterTheFadeEvenAtTimeScaleZero) {
  world->LoadScene("A");
  Frames(2);
  // Drops the write made when the settings file was created, so that the count below starts at 0.
  files.written.clear();
  world->time().SetScale(0);  // fades follow unscaled time
  auto& settings = *content.Record<Settings>("Settings");
  settings.sound = 0.5f;
  Start().Change5("B");
  settings.sound = 0.4f;  // so that the second save has something new to write
  Start().Change5("B");
  // No frame has run yet, so both saves must have happened inside Change5 and not at the end of
  // the fade.
  EXPECT_EQ(SettingsWrites(), 2);
  EXPECT_TRUE(Change().isFade);
  Frames(20);
  EXPECT_EQ(world->scene_name(), "A");
  EXPECT_GT(Fade().alpha, 0.5f);
  // Goes one frame at a time and stops on B, so that the next frame is B's first; a fixed count
  // could run past the save checked below.
  for (int i = 0; i < 20 && world->scene_name() != "B"; ++i) Frames(1);
  EXPECT_EQ(world->scene_name(), "B");
  // The new scene saves at its first frame, then fades in from black.
  files.written.clear();
  settings.sound = 0.3f;
  Frames(1);
  EXPECT_EQ(SettingsWrites(), 1);
  EXPECT_TRUE(Change().isFade);
  Frames(40);
  EXPECT_EQ(Fade().alpha, 0.0f);
  EXPECT_FALSE(Change().isFade);
}

TEST_F(SceneSwitchTest, TheMusicOfTheFirstSceneIsKeptAndLaterScenesDropTheirOwn) {
  world->LoadScene("A");
  Frames(2);
  ASSERT_NE(world->FindByName("MusicA"), nullptr);
  Start().Change6("B");
  Frames(2);
  EXPECT_EQ(world->scene_name(), "B");
  EXPECT_NE(world->FindByName("MusicA"), nullptr);
  EXPECT_EQ(world->FindByName("MusicB"), nullptr);
  // The music of both scenes carries this tag, so a single match means that no second player is
  // left under another name.
  EXPECT_EQ(world->FindAllWithTag("guangbo").size(), 1u);
  // The kept music plays at the volume of the options.
  EXPECT_EQ(world->FindByName("MusicA")->Get<engine::AudioSource>()->volume, 0.6f);
}

TEST_F(SceneSwitchTest, ABackgroundLoadCountsUpThenWaitsForAKeyOrPress) {
  world->LoadScene("A");
  Frames(2);
  Start().Change1();
  std::vector<std::string> shown;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const std::string text = world->FindByName("Text")->Get<engine::Text>()->text;
    // Adds a text only when it changes, so the last entry is what the screen settled on within the
    // 30 frames.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "按下继续");
  EXPECT_EQ(world->scene_name(), "A");  // ready, but it waits
  EXPECT_TRUE(world->FindByName("Loading")->ActiveSelf());
  world->input().KeyDown('j');
  Frames(2);
  world->input().KeyUp('j');
  Frames(1);
  EXPECT_EQ(world->scene_name(), "B");
}

}  // namespace
}  // namespace game
