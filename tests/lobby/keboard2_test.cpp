#include "lobby/keboard2.h"

#include <gtest/gtest.h>

#include "state/records_fixture.h"

namespace game {
namespace {

// The mode buttons: the last one pressed holds, GameMode clears the weekend special, 特殊模式 sets it only
// at the weekend and leaves it as it was on a weekday.
TEST(KeBoard2Test, ModeButtonsFollowTheWeekday) {
  struct Case {
    const char* what;
    int week;
    bool special_before;
    bool game_mode_after;  // GameMode(6) pressed after 特殊模式
    int gamemode;
    bool ischaofan;
  };
  const Case cases[] = {
      {"Saturday", 6, false, false, 0, true},     {"Sunday", 7, false, false, 0, true},
      {"Wednesday", 3, false, false, 3, false},   {"a weekday keeps the flag", 2, true, false, 2, true},
      {"then classic", 6, false, true, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Records rec;
    KeBoard2 lobby;
    lobby.inf = engine::RecordRef<Information>(&rec.inf, "Information");
    lobby.bag = engine::RecordRef<Bag>(&rec.bag, "Bag");
    rec.bag.week = c.week;
    rec.inf.ischaofan = c.special_before;
    lobby.特殊模式();
    if (c.game_mode_after) lobby.GameMode(6);
    EXPECT_EQ(rec.inf.gamemode, c.gamemode);
    EXPECT_EQ(rec.inf.ischaofan, c.ischaofan);
  }
}

TEST(KeBoard2Test, FlagButtons) {
  testing::Records rec;
  KeBoard2 lobby;
  lobby.inf = engine::RecordRef<Information>(&rec.inf, "Information");
  lobby.Alone(), lobby.Train(), lobby.人机(true), lobby.IsGet(true);
  EXPECT_TRUE(rec.inf.isalone && rec.inf.istrain && rec.inf.isai && rec.inf.isget);
  lobby.NoAlone(), lobby.NoTrain(), lobby.人机(false), lobby.IsGet(false);
  EXPECT_FALSE(rec.inf.isalone || rec.inf.istrain || rec.inf.isai || rec.inf.isget);
}

}  // namespace
}  // namespace game
