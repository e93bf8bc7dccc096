// The catalogue's scrolls in a real battle of Dovren against Dovren: each used by its key from either side
// has its stated effect, and the computer reaches for them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/player.h"
#include "fighter_battle.h"
#include "fighters/dovren/dovren.h"

namespace game {
namespace {

struct Battle : FighterBattle<Dovren> {
  Battle() : FighterBattle<Dovren>("Dovren") {}

  /// Gives `user` the scroll `name` and uses it by the side's scroll key, then lets `frames` pass.
  void Use(Dovren& user, const std::string& name, int frames) {
    auto* entry = content.Record<MijuanInformation>(name);
    ASSERT_NE(entry, nullptr) << name;
    user.mijuan = {entry, name};
    user.mijuancd = 0;
    Press(&user == left ? keys.k : '6');  // the right side's scroll key is the digit 6
    Frames(frames);
  }
  /// How far a side's fighter root stands along the stage.
  static float X(Player& fighter) { return fighter.parentTrans->WorldPosition().x; }
  /// Whether an object named `name` hangs under the fighter's body.
  static bool Carries(Player& fighter, const std::string& name) {
    for (const auto& child : fighter.object().children())
      if (child->name == name && !child->PendingDestroy()) return true;
    return false;
  }
};

// One case a scroll (each its own test, so that a slow build times each alone).
struct ScrollCase {
  const char* tag;     ///< the test's name
  const char* scroll;  ///< the scroll used
  int frames;          ///< after the key, for the clip to reach its spawn event and on
  std::function<void(Battle&, Dovren&)> before;
  std::function<void(Battle&, Dovren&, Dovren&)> check;  ///< the battle, the user and the foe
};

const ScrollCase kScrollCases[] = {
    {"Refund", "灯芯·复燃", 30, [](Battle&, Dovren& u) { u.cdu = u.ucd, u.cdi = u.icd; },
     [](Battle&, Dovren& u, Dovren&) {
       EXPECT_NEAR(u.cdu, u.ucd * 0.56f, 0.6f);
       EXPECT_NEAR(u.cdi, u.icd * 0.56f, 0.6f);
     }},
    {"Guard", "纸伞·护身", 30, nullptr,
     [](Battle&, Dovren& u, Dovren&) {
       EXPECT_NEAR(u.fangyu, 11, 0.5f);
       EXPECT_TRUE(Battle::Carries(u, "scroll_guard(Clone)")) << "the umbrella goes with him";
     }},
    {"Steady", "竹节·坚忍", 30, [](Battle&, Dovren& u) { u.jiansu = 5, u.adddamagetime = 5; },
     [](Battle&, Dovren& u, Dovren&) {
       EXPECT_NEAR(u.yili, 27, 0.5f);
       EXPECT_EQ(u.jiansu, 0);
       EXPECT_EQ(u.adddamagetime, 0);
     }},
    {"Heal", "莲灯·回春", 30, [](Battle&, Dovren& u) { u.healtha = 20000; },
     [](Battle&, Dovren& u, Dovren&) { EXPECT_EQ(u.healtha, 22200); }},
    {"Armour", "铜钟·不动", 30, nullptr,
     [](Battle&, Dovren& u, Dovren&) {
       EXPECT_NEAR(u.batib2, 4, 0.5f);
       EXPECT_TRUE(Battle::Carries(u, "scroll_armour(Clone)"));
     }},
    {"Rage", "狮灯·怒吼", 30, nullptr,
     [](Battle& b, Dovren& u, Dovren&) {
       EXPECT_NEAR(u.lra ? b.sys->r怒 : b.sys->l怒, 8, 0.5f);
       EXPECT_EQ(u.lra ? b.sys->l怒 : b.sys->r怒, 0);
       EXPECT_TRUE(Battle::Carries(u, "lion_rage(Clone)")) << "the rage shows on him";
     }},
    {"Fury", "爆竹·狂怒", 20, nullptr,
     [](Battle& b, Dovren& u, Dovren&) {
       EXPECT_GT(u.lra ? b.sys->rbn : b.sys->lbn, 0.5f);
       EXPECT_EQ(u.lra ? b.sys->lbn : b.sys->rbn, 0);
     }},
    {"Chakra", "灯火·聚气", 30, [](Battle&, Dovren& u) { system::Points(u.lra) = 1; },
     [](Battle&, Dovren& u, Dovren&) { EXPECT_EQ(system::Points(u.lra), 3); }},
    {"BlinkAhead", "忍体术·御", 40, nullptr,
     [](Battle&, Dovren& u, Dovren&) {
       const float ahead = u.lra ? -1.0f : 1.0f;  // the way he faces
       EXPECT_NEAR((Battle::X(u) - (u.lra ? 1.4f : 0.0f)) * ahead, 3.2f, 0.05f);
     }},
    {"BlinkBack", "忍体术·毅力", 40, nullptr,
     [](Battle&, Dovren& u, Dovren& foe) {
       const float ahead = u.lra ? -1.0f : 1.0f;
       EXPECT_NEAR((Battle::X(u) - (u.lra ? 1.4f : 0.0f)) * ahead, -3.0f, 0.05f);
       EXPECT_LT(foe.healtha, 34000) << "the burst left behind hits the foe at his side";
     }},
    {"Lightning", "雷灯·天击", 40, nullptr,
     [](Battle&, Dovren&, Dovren& foe) { EXPECT_LT(foe.healtha, 34000 - 1500) << "struck where he stands"; }},
};

class EachScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(EachScroll, UsedByEitherSideHasItsStatedEffect) {
  const ScrollCase& c = GetParam();
  for (bool right_side : {false, true}) {
    SCOPED_TRACE(std::string(c.scroll) + (right_side ? ", right side" : ", left side"));
    Battle b;
    Dovren& user = right_side ? *b.right : *b.left;
    Dovren& foe = right_side ? *b.left : *b.right;
    if (c.before) c.before(b, user);
    b.Use(user, c.scroll, c.frames);
    EXPECT_GT(user.mijuancd, 0) << "the scroll was used";
    c.check(b, user, foe);
    EXPECT_TRUE(b.world.errors().empty()) << b.world.errors().front();
  }
}

INSTANTIATE_TEST_SUITE_P(Scrolls, EachScroll, ::testing::ValuesIn(kScrollCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                           return std::string(info.param.tag);
                         });

TEST(Scrolls, TheLightningFallsInFrontOfHimWhenTheFoeIsOutOfReach) {
  Battle b;
  b.right->rig->SetPosition({5.5f, -0.27f});
  b.Frames(2);
  b.Use(*b.left, "雷灯·天击", 40);
  EXPECT_EQ(b.right->healtha, 34000);
}

TEST(Scrolls, TheComputerReachesForItsScroll) {
  for (const char* scroll : {"雷灯·天击", "纸伞·护身"}) {
    SCOPED_TRACE(scroll);
    Battle b;
    b.right->mijuan = {b.content.Record<MijuanInformation>(scroll), scroll};
    b.right->ai = true;
    b.right->aiu = b.right->aii = b.right->aio = false;
    bool used = false;
    for (int k = 0; k < 600 && !used; ++k) {
      b.world.Frame();
      used = b.right->mijuancd > 0;
    }
    EXPECT_TRUE(used);
  }
}

// The battle's own templates, as the "Play" scene names them on its battle system.
TEST(Scrolls, TheBattleSystemsCardTemplatesGuardTheUltimateAndThrowPinwheels) {
  {
    Battle b;
    b.sys->御 =
        engine::Asset<engine::Template>(b.content.FindTemplate("card_guard_effect"), "card_guard_effect");
    b.left->御 = true;
    system::laoyi = 4;
    b.Press(b.keys.o);
    b.Frames(5);
    EXPECT_NEAR(b.left->fangyu, 5, 0.2f) << "a guard with each ultimate";
    EXPECT_TRUE(Battle::Carries(*b.left, "card_guard_effect(Clone)"));
  }
  {
    Battle b;
    b.sys->手里剑 = engine::Asset<engine::Template>(b.content.FindTemplate("card_darts"), "card_darts");
    b.left->手里剑 = true;
    b.Use(*b.left, "灯火·聚气", 40);
    EXPECT_LT(b.right->healtha, 34000) << "the pinwheels thrown with the scroll hit the foe ahead";
    EXPECT_EQ(b.left->healtha, 34000);
  }
}

}  // namespace
}  // namespace game
