// The HUD's numbers: fills that stay within 0 and 1 whatever the capacities, cooldown numbers, the
// trailing health, the pips, the skill slots and the key names under them.
#include "battle/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input.h"

namespace game {
namespace {

TEST(HudFill, IsAlwaysAShareFromZeroToOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float value, capacity, fill;
  } cases[] = {{5, 10, 0.5f}, {0, 0, 0},    {3, 0, 0},   {3, -2, 0},   {-1, 10, 0},
               {12, 10, 1},   {nan, 10, 0}, {3, nan, 0}, {inf, 10, 0}, {2, inf, 0}};
  for (const auto& c : cases) {
    const float fill = Fill(c.value, c.capacity);
    EXPECT_FLOAT_EQ(fill, c.fill) << c.value << " of " << c.capacity;
    EXPECT_TRUE(fill >= 0 && fill <= 1);
  }
}

TEST(HudSlots, ZeroLengthsAndCapacitiesGiveEmptyFillsNotNaN) {
  SkillTimers t;  // every length and capacity 0: a fighter without skills, energy or ultimate
  t.cdu = 3;
  t.cdi = 2;
  t.mijuancd = 4;
  t.cdu1 = 1;
  t.cdi1 = 1;
  t.points = 3;
  for (const SlotView& slot : Slots(t, nullptr)) {
    EXPECT_FALSE(std::isnan(slot.fill));
    EXPECT_GE(slot.fill, 0.0f);
    EXPECT_LE(slot.fill, 1.0f);
  }
}

TEST(HudSlots, FollowTheSlotTable) {
  SkillTimers t;
  t.cdu = 3, t.ucd = 6;
  t.cdi = 7.6f, t.icd = 10;
  t.points = 3, t.aoyineng = 4;
  t.tisheng = 7.5f;
  t.mijuancd = 20, t.mijuantim = 40;
  t.tonglingcd = 45;
  const auto v = Slots(t, nullptr);
  EXPECT_FLOAT_EQ(v[0].fill, 0.5f);
  EXPECT_EQ(v[0].number, "3");
  EXPECT_EQ(v[1].number, "8");
  EXPECT_FLOAT_EQ(v[2].fill, 0.25f);  // three points of four
  EXPECT_FLOAT_EQ(v[3].fill, 0.5f);   // escape of 15
  EXPECT_EQ(v[3].number, "8");
  EXPECT_FLOAT_EQ(v[4].fill, 0.5f);
  EXPECT_FLOAT_EQ(v[7].fill, 1.0f);  // a summon cooldown above 30 still fills only the whole ring
  EXPECT_FLOAT_EQ(v[5].fill, 0.0f);
  EXPECT_FLOAT_EQ(v[6].fill, 0.0f);

  t.cdu1 = 2, t.u1cd = 4, t.ushut = true;  // a running secondary U timer with the number shut
  const auto shut = Slots(t, nullptr);
  EXPECT_EQ(shut[0].number, "");
  EXPECT_FLOAT_EQ(shut[0].fill, 0.0f);
  EXPECT_FLOAT_EQ(shut[5].fill, 0.5f);
  t.ushut = false;
  EXPECT_EQ(Slots(t, nullptr)[0].number, "3");

  t.aoyineng = -1;  // the ultimate not to be had, whatever the points
  EXPECT_FLOAT_EQ(Slots(t, nullptr)[2].fill, 1.0f);
}

TEST(HudNumbers, RoundHalfUpAndVanishAtZero) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{7.6f, "8"}, {7.5f, "8"}, {7.49f, "7"}, {0.2f, "0"}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(CooldownNumber(c.seconds), c.shown) << c.seconds;
}

TEST(HudTrail, FallsAtAFixedRateAndMeetsTheHealth) {
  // A hit of 6800 on a 34000 bar, stepped at 0.02 s: 22 a step, so 310 steps to meet the health.
  float trail = 34000;
  int steps = 0;
  while (trail > 27200) {
    trail = TrailStep(trail, 27200, 34000, 0.02f);
    ++steps;
  }
  EXPECT_EQ(steps, 310);
  EXPECT_FLOAT_EQ(trail, 27200);
  EXPECT_FLOAT_EQ(TrailStep(100, 500, 34000, 0.02f), 500);  // a heal: the trail jumps up
  EXPECT_FLOAT_EQ(TrailStep(600, 500, 0, 0.02f), 600);      // no bar: it does not move (and never divides)
}

TEST(HudPips, FourOrSixAndFullWhenReady) {
  auto four = Pips(2, false);
  EXPECT_EQ(four[1].picture, PipLook::Filled);
  EXPECT_EQ(four[2].picture, PipLook::Empty);
  EXPECT_FALSE(four[4].shown);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Pips(5, false)[static_cast<std::size_t>(i)].picture, PipLook::Full);
  auto six = Pips(5, true);
  EXPECT_TRUE(six[5].shown);
  EXPECT_EQ(six[4].picture, PipLook::Full);
  EXPECT_FLOAT_EQ(six[4].tint.g, 95.0f / 255.0f);
  EXPECT_EQ(six[5].picture, PipLook::Empty);
  EXPECT_FLOAT_EQ(six[5].tint.g, 1.0f);
  EXPECT_EQ(Pips(4, true)[3].picture, PipLook::Filled);
}

TEST(HudGuard, TierColours) {
  EXPECT_FLOAT_EQ(GuardColor(0).a, 0.0f);
  EXPECT_FLOAT_EQ(GuardColor(1).g, 214.0f / 255.0f);
  EXPECT_FLOAT_EQ(GuardColor(2).g, 10.0f / 255.0f);
}

TEST(HudKeys, ReadableNames) {
  namespace keys = engine::keys;
  const std::pair<int, const char*> cases[] = {
      {'j', "J"},
      {'7', "7"},
      {keys::kSpace, "空格"},
      {keys::kUp, "↑"},
      {keys::kDown, "↓"},
      {keys::kLeft, "←"},
      {keys::kRight, "→"},
      {keys::kPad0 + 4, "Num4"},
      {keys::kPad0, "Num0"},
      {keys::kF1 + 1, "F2"},
      {0, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyLabel(code), name) << code;
}

}  // namespace
}  // namespace game
