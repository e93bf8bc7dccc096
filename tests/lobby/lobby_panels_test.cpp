// The lobby's own cards on a small scene: today's arena, the ratings, the wallet, the news panel's keys and
// the credits link.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/world.h"
#include "lobby/keboard2.h"
#include "lobby/register_lobby.h"
#include "state/register_state.h"

namespace game {
namespace {

using engine::Data;

// Runs the lobby controller KeBoard2 in a small scene built in code, with its records held in
// memory, and checks the texts and links it produces. The fixture registers the classes, loads the
// records and the scene, then creates the world; Enter loads the scene and steps one frame, after
// which the texts can be read. Tests steer the lobby by changing the Bag and KeyBorad records,
// which live in the content and so outlast a scene reload. FakeSystem stands in for the platform
// and keeps the links it is asked to open.
class FakeSystem : public engine::SystemServices {
 public:
  bool OpenLink(const std::string& url) override {
    links.push_back(url);
    return true;
  }
  // The clock stands still at zero, so nothing read from it can differ between runs.
  std::int64_t LocalMillis() override { return 0; }
  int LocalOffsetMinutes(std::int64_t) override { return 0; }
  std::vector<std::string> links;
};

// The starting text is a marker: a test that still finds "as authored" knows the lobby has not
// written to that node.
Data TextNode(const std::string& name) {
  return {{"name", name}, {"components", Data::array({Data{{"class", "Text"}, {"text", "as authored"}}})}};
}

/// Ratings with four lines, an arena card whose child 4 is its name, a hidden news panel and the wallet.
Data Lobby() {
  // Values with a leading slash are paths to root objects of this scene, while plain ones name
  // records, so renaming a root below means changing its path here too.
  Data controller = {{"class", "KeBoard2"}, {"inf", "Information"}, {"bag", "Bag"},
                     {"自定义", "自定义"},  {"数据", "/Ratings"},   {"特殊", "/Special"},
                     {"news", "/News"},     {"coin", "/Coins"},     {"gzq", "/Tickets"}};
  Data ratings = {{"name", "Ratings"},
                  {"children", Data::array({TextNode("a"), TextNode("h"), TextNode("c"), TextNode("d")})}};
  Data special = {{"name", "Special"},
                  {"children", Data::array({Data{{"name", "0"}}, Data{{"name", "1"}}, Data{{"name", "2"}},
                                            Data{{"name", "3"}}, TextNode("Name")})}};
  Data window = {{"name", "Window"},
                 {"children", Data::array({Data{{"name", "Title"}}, TextNode("HowTo"), TextNode("Left"),
                                           TextNode("Right")})}};
  Data news = {
      {"name", "News"}, {"active", false}, {"children", Data::array({Data{{"name", "Shade"}}, window})}};
  return Data::array({Data{{"name", "Lobby"}, {"components", Data::array({controller})}}, ratings, special,
                      news, TextNode("Coins"), TextNode("Tickets")});
}

class LobbyPanelsTest : public ::testing::Test {
 protected:
  LobbyPanelsTest() : content(registry) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterLobby(registry);
    // The space in this path is deliberate, since the credits link must encode it as %20. The
    // scene and records come from this constructor, not from that folder.
    content.SetFolders("/opt/lantern duel/content", std::filesystem::temp_directory_path());
    content.LoadRecords(
        Data{
            {"Bag", {{"class", "Bag"}, {"week", 3}, {"攻击", 5}, {"生命", 2}, {"暴击", 3}, {"暴击1", 4}}},
            {"Settings", {{"class", "Settings"}}},
            {"Information", {{"class", "Information"}, {"bag", "Bag"}, {"settings", "Settings"}}},
            {"自定义",
             {{"class", "KeyBorad"},
              {"j", 'j'},
              {"w1", 'w'},
              {"a1", 'a'},
              {"s1", 's'},
              {"d1", 'd'},
              {"t", engine::keys::kSpace},
              {"j1", engine::keys::kPad0 + 1},
              {"w2", engine::keys::kUp}}},
        },
        "catalogue/test.lua");
    content.AddScene("Player2", "scenes/lobby.lua", Lobby());
    // The world receives the services when it is constructed, so the fake has to be in place
    // first.
    services.system = &system;
    world = std::make_unique<engine::World>(registry, content, services);
  }

  // Returns the live record and not a copy, so a test's assignment shows up in the lobby on its
  // next frame.
  Bag& bag() { return *content.Record<Bag>("Bag"); }
  KeyBorad& keys() { return *content.Record<KeyBorad>("自定义"); }
  // Looked up on each call because Enter loads the scene again, and a pointer kept from before
  // could be stale.
  KeBoard2& lobby() { return *world->FindByName("Lobby")->Get<KeBoard2>(); }
  /// The object at "/Root/child/...", by the root's name and the names below it.
  engine::Object* Node(const std::string& path) {
    // For "/News/Window/Left" the second slash is at 5, so the root is "News" and "Window/Left" is
    // searched below it. "/Coins" has no second slash, and the root itself is returned. An unknown
    // root gives null.
    const auto slash = path.find('/', 1);
    const std::string name = path.substr(1, slash == std::string::npos ? slash : slash - 1);
    engine::Object* root = nullptr;
    for (engine::Object* r : world->Roots())
      if (r->name == name) root = r;  // the news panel starts hidden, where a search by name misses it
    return slash == std::string::npos || !root ? root : root->Find(path.substr(slash + 1));
  }
  std::string Text(const std::string& path) { return Node(path)->Get<engine::Text>()->text; }
  void Enter() {
    world->LoadScene("Player2");
    world->Frame();
  }

  engine::Registry registry;
  engine::Content content;
  FakeSystem system;
  engine::Services services;
  // Declared last so that it is destroyed first, while the registry, content and services it was
  // built with still exist.
  std::unique_ptr<engine::World> world;
};

TEST_F(LobbyPanelsTest, TheArenaCardNamesTodaysArena) {
  // Days 1 to 5 each have their own arena, 6 and 7 share the weekend one, and 0 and 8 lie outside
  // the week and leave the name empty.
  const std::pair<int, const char*> cases[] = {{0, ""},           {1, "暴怒决斗场"},   {2, "中毒决斗场"},
                                               {3, "技能决斗场"}, {4, "查克拉决斗场"}, {5, "未知决斗场"},
                                               {6, "超凡决斗场"}, {7, "超凡决斗场"},   {8, ""}};
  for (const auto& [week, name] : cases) {
    SCOPED_TRACE(week);
    // Set before Enter, so each row's name comes from a fresh load of the scene.
    bag().week = week;
    Enter();
    EXPECT_EQ(Text("/Special/Name"), name);
  }
}

TEST_F(LobbyPanelsTest, AFirstStartCountsDayOneAndOwnsTheFirstTrack) {
  // Guards the premise: the records above give no eday, and only a count of zero stands for a
  // first start.
  ASSERT_EQ(bag().eday, 0);
  Enter();
  EXPECT_EQ(bag().eday, 1);
  ASSERT_FALSE(bag().bgm.empty());
  EXPECT_TRUE(bag().bgm[0]);
}

TEST_F(LobbyPanelsTest, EveryFrameShowsTheRatingsWalletAndOnlineTime) {
  bag().coin1 = 1234;
  bag().gzq = 7;
  Enter();
  // No catalogue entries: the base ratings plus the talents bought.
  EXPECT_EQ(Text("/Ratings/a"), "\t\t攻击：150");
  EXPECT_EQ(Text("/Ratings/h"), "\t\t生命：818");
  EXPECT_EQ(Text("/Ratings/c"), "    暴击率：13");
  EXPECT_EQ(Text("/Ratings/d"), "暴击伤害：124");
  EXPECT_EQ(Text("/Coins"), "1234");
  EXPECT_EQ(Text("/Tickets"), "7");
  // Taken after Enter, whose own frame may already have added time, so only the 60 frames below
  // are measured.
  const float online = bag().etim;
  bag().coin1 = 99;
  // One more talent level lifts the attack rating from 150 to 152, so a level is worth 2 and the
  // five bought at first account for 10 of the 150.
  bag().攻击 = 6;
  for (int i = 0; i < 60; ++i) world->Frame();
  EXPECT_EQ(Text("/Coins"), "99");
  EXPECT_EQ(Text("/Ratings/a"), "\t\t攻击：152");
  // Sixty frames add one second, so each frame counts as 1/60 s of online time.
  EXPECT_NEAR(bag().etim - online, 1.0f, 1e-3f);
}

TEST_F(LobbyPanelsTest, TheNewsPanelListsTheKeysAsBoundNow) {
  Enter();
  EXPECT_EQ(Text("/News/Window/Left"), "as authored");  // nothing is filled while it is closed
  lobby().OnNews();
  EXPECT_TRUE(Node("/News")->ActiveSelf());
  const std::string left = Text("/News/Window/Left");
  EXPECT_EQ(left.substr(0, left.find('\n')), "移动  W A S D");
  // The line breaks on both sides pin the whole line, so a longer key name or a second key would
  // not match.
  EXPECT_NE(left.find("\n攻击  J\n"), std::string::npos);
  EXPECT_NE(left.find("\n脱身  空格"), std::string::npos);
  const std::string right = Text("/News/Window/Right");
  // rfind with position 0 tests for a prefix. Of the second set's movement keys only w2 is bound
  // in the records, so the check stops after the up arrow.
  EXPECT_EQ(right.rfind("移动  ↑", 0), 0u);
  EXPECT_NE(right.find("\n攻击  Num1\n"), std::string::npos);
  // Rebound while the panel is open: the next frame shows it.
  keys().j = 'x';
  world->Frame();
  EXPECT_NE(Text("/News/Window/Left").find("\n攻击  X\n"), std::string::npos);
  lobby().OffNews();
  EXPECT_FALSE(Node("/News")->ActiveSelf());
}

TEST_F(LobbyPanelsTest, TheCreditsLinkOpensTheShippedPage) {
  Enter();
  lobby().主页();
  ASSERT_EQ(system.links.size(), 1u);
  EXPECT_EQ(system.links[0], "file:///opt/lantern%20duel/content/credits/index.html");
  // The content folder set in the fixture only shapes the link, so the page itself is looked for
  // in the source tree.
  EXPECT_TRUE(
      std::filesystem::exists(std::filesystem::path(LANTERN_SOURCE_DIR) / "content/credits/index.html"));
}

// Encoding works byte by byte: 灯 is three bytes in UTF-8 and becomes %E7%81%AF. Slashes stay as
// separators, while #, ? and % must be encoded or a browser would read them as a fragment, a query
// or an escape.
TEST(FileLinkTest, EncodesEverythingButPlainPathBytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b-c_d.e~f/page.html", "file:///a/b-c_d.e~f/page.html"},
      {"/my games/x#y?z%.html", "file:///my%20games/x%23y%3Fz%25.html"},
      {"/灯/p.html", "file:///%E7%81%AF/p.html"},
  };
  for (const auto& [path, link] : cases) EXPECT_EQ(FileLink(path), link);
}

}  // namespace
}  // namespace game
