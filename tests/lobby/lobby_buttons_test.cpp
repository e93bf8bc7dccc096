// The lobby's own buttons, read from content/scenes/lobby.lua: each way into a match, pressed after any
// other, leaves the mode and flags that way stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "lobby/keboard2.h"
#include "lobby/register_lobby.h"
#include "state/records_fixture.h"
#include "state/register_state.h"

namespace game {
namespace {

using engine::Data;

/// The on_click list of the button labelled `label` anywhere below `node`.
std::optional<Data> ClicksOf(const Data& node, const std::string& label) {
  if (node.is_object()) {
    if (node.contains("children") && node.contains("components")) {
      for (const Data& child : node.at("children")) {
        if (!child.is_object() || child.value("name", "") != "Label") continue;
        for (const Data& c : child.at("components"))
          if (c.value("class", "") == "Text" && c.value("text", "") == label)
            for (const Data& b : node.at("components"))
              if (b.value("class", "") == "Button") return b.at("on_click");
      }
    }
    for (auto it = node.begin(); it != node.end(); ++it)
      if (auto found = ClicksOf(it.value(), label)) return found;
  } else if (node.is_array()) {
    for (const Data& child : node)
      if (auto found = ClicksOf(child, label)) return found;
  }
  return std::nullopt;
}

class LobbyButtonsTest : public ::testing::Test {
 protected:
  LobbyButtonsTest() : content(registry) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterLobby(registry);
    content.SetFolders(std::filesystem::path(LANTERN_SOURCE_DIR) / "content",
                       std::filesystem::temp_directory_path());
    scene = content.LoadLua("scenes/lobby.lua");
    lobby.inf = engine::RecordRef<Information>(&rec.inf, "Information");
    lobby.bag = engine::RecordRef<Bag>(&rec.bag, "Bag");
  }

  /// Runs the button's calls to the lobby controller, as a press does; the scene changes are left out.
  void Press(const std::string& label) {
    const auto clicks = ClicksOf(scene, label);
    ASSERT_TRUE(clicks) << "no button " << label;
    const engine::ClassInfo* info = registry.Find("KeBoard2");
    engine::ReadContext context("scenes/lobby.lua", nullptr);
    for (const Data& call : *clicks) {
      const std::string handler = call.at("handler").get<std::string>();
      if (handler.rfind("KeBoard2.", 0) != 0) continue;
      const engine::HandlerInfo* found = info->FindHandler(handler.substr(9));
      ASSERT_NE(found, nullptr) << handler;
      found->call(&lobby, call.contains("argument") ? call.at("argument") : Data(), context);
    }
  }

  engine::Registry registry;
  engine::Content content;
  Data scene;
  testing::Records rec;
  KeBoard2 lobby;
};

TEST_F(LobbyButtonsTest, EachWayLeavesItsOwnModeWhateverCameBefore) {
  struct Case {
    const char* button;
    int week;
    int gamemode;
    bool ischaofan, istrain, isalone, isai;
  };
  const Case cases[] = {
      {"单人对战", 3, 0, false, false, true, false},  {"三人组队", 3, 0, false, false, false, false},
      {"训练模式", 3, 0, false, true, true, false},   {"经典模式", 3, 6, false, false, false, true},
      {"进入决斗场", 3, 3, false, false, true, true}, {"进入决斗场", 7, 0, true, false, true, true},
  };
  const char* before[] = {"单人对战", "三人组队", "训练模式", "经典模式", "进入决斗场"};
  for (const auto& c : cases) {
    for (const char* first : before) {
      SCOPED_TRACE(std::string(first) + " then " + c.button + " in week " + std::to_string(c.week));
      rec.bag.week = 1;
      Press(first);
      rec.bag.week = c.week;
      Press(c.button);
      EXPECT_EQ(rec.inf.gamemode, c.gamemode);
      EXPECT_EQ(rec.inf.istrain, c.istrain);
      EXPECT_EQ(rec.inf.isalone, c.isalone);
      EXPECT_EQ(rec.inf.isai, c.isai);
      EXPECT_FALSE(rec.inf.isget);  // nothing can be recruited yet: every fighter is offered
      // Today's arena on a weekday leaves the weekend flag as it was; everything else sets it.
      const bool weekday_arena = c.button == std::string("进入决斗场") && c.week <= 5;
      if (!weekday_arena) {
        EXPECT_EQ(rec.inf.ischaofan, c.ischaofan);
      }
    }
  }
}

}  // namespace
}  // namespace game
