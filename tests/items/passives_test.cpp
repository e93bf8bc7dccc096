// Passive effects of scrolls, cards and arenas under a fighter: flags, one-shot changes, periodic effects
// and the permanent seal.
#include "items/passives.h"

#include "items/scroll_effects.h"
#include "items_fixture.h"

namespace game {
namespace {

// Puts passive effects under a fighter's body from small inline templates, runs frames and reads
// the result on the fighter, the battle system or the side's points. An effect acts on the fighter
// it sits under, so where SpawnOn places it decides who is changed. SpawnOn registers a template
// name once and reuses it, so the text must stay the same for a given name. Points are shared by
// side: false is the left side's laoyi, true the right side's raoyi.
class Passives : public ItemsFixture {
 protected:
  /// Frames until the side's points first grow, at most `most`; -1 when they never do.
  int FramesUntilAPoint(bool side, int most) {
    // Growth is measured from the value at the call, so the helper can be used again for a second
    // period without resetting the points.
    const int before = system::Points(side);
    for (int k = 1; k <= most; ++k) {
      world.Frame();
      if (system::Points(side) > before) return k;
    }
    return -1;
  }
};

TEST_F(Passives, TwoCardsSetTheUnionOfTheirFlagsAndClearOnesLeaveFlagsAlone) {
  left->御 = true;  // set by something else before
  SpawnOn(*left, "cards_a", R"({ "name": "cards_a", "components": [
      { "class": "强化", "充能": true, "散": true, "超级": true } ] })");
  // This card carries an explicit false for a flag that the other card sets. A clear flag must be
  // skipped and not written, or the result would depend on which card ran last.
  SpawnOn(*left, "cards_b", R"({ "name": "cards_b", "components": [
      { "class": "强化", "强化1": true, "治愈": true, "复活": true, "散": false } ] })");
  world.Frame();
  EXPECT_TRUE(left->充能);
  EXPECT_TRUE(left->散);
  EXPECT_TRUE(left->强化);
  EXPECT_TRUE(left->治愈);
  EXPECT_TRUE(left->复活);
  EXPECT_TRUE(left->御);
  EXPECT_FALSE(left->手里剑);
  EXPECT_TRUE(sys->超级);
  EXPECT_FALSE(right->充能) << "only the fighter the cards sit under";
}

TEST_F(Passives, FlagSettersSwitchOnTheirFlag) {
  SpawnOn(*left, "volley", R"({ "name": "volley", "components": [ { "class": "秘卷连发" } ] })");
  SpawnOn(*left, "heal", R"({ "name": "heal", "components": [ { "class": "自动愈合" } ] })");
  SpawnOn(*left, "cells", R"({ "name": "cells", "components": [ { "class": "Mirrad细胞" } ] })");
  world.Frame();
  EXPECT_TRUE(left->秘卷连发);
  EXPECT_TRUE(left->自动愈合);
  EXPECT_TRUE(sys->六豆);
  // Set by hand above the limit, so that the next frame has to cut it back; 6 is left, which shows
  // that the raised limit is in force.
  system::laoyi = 9;
  world.Frame();
  EXPECT_EQ(system::laoyi, 6) << "six points may be held";
}

TEST_F(Passives, ShorterCooldownsLoseSixPercentToWholeSeconds) {
  // Under a second a cooldown is left as it is: rounding would make it 0, and a charge worth a multiple of it
  // nothing.
  const struct { float before, after; } cases[] = {{10, 9}, {1, 0}, {20, 18}, {0, 0}, {0.3f, 0.3f}};
  // The result is rounded down: 10 * 0.94 = 9.4 gives 9, 20 * 0.94 = 18.8 gives 18, and 1 becomes
  // 0. 0.3 is under a second and stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    left->ucd = left->icd = c.before;
    engine::Object* o = SpawnOn(*left, "cut", R"({ "name": "cut", "components": [ { "class": "复1" } ] })");
    engine::Ref<engine::Object> ref = o;
    // The effect acts in its first frame and is removed afterwards, so the reference is read after
    // two.
    Frames(2);
    EXPECT_FLOAT_EQ(left->ucd, c.after);
    EXPECT_FLOAT_EQ(left->icd, c.after);
    EXPECT_FALSE(ref) << "removes itself";
  }
}

TEST_F(Passives, AReplacementScrollOnlyForTheSpaceTravellers) {
  MijuanInformation replacement;
  const struct {
    const char* body;
    bool replaced;
  } cases[] = {{"Zandor", true}, {"Raskel", true}, {"Raskel2", true}, {"Dovren", false}, {"Zandor2", false}};
  // The body's name has to match exactly: "Raskel2" is on the list, while "Zandor2" is not,
  // although it begins like an accepted name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    left->object().name = c.body;
    // Every round starts again from the empty scroll and full cooldowns, so a replacement made in
    // one round cannot pass for one in the next.
    left->mijuan = {&no_scroll, entries::kNone};
    left->ucd = 8, left->icd = 12;
    engine::Object* o = SpawnOn(*left, "gate_card", R"({ "name": "gate_card", "components": [
        { "class": "时空间2" } ] })");
    // Filled in before the first frame, because the effect acts and removes itself as soon as the
    // world runs.
    o->Get<时空间2>()->s = {&replacement, "gate"};
    engine::Ref<engine::Object> ref = o;
    Frames(2);
    EXPECT_EQ(left->mijuan.TryGet(), c.replaced ? &replacement : &no_scroll);
    EXPECT_FLOAT_EQ(left->ucd, c.replaced ? 7 : 8);
    EXPECT_FLOAT_EQ(left->icd, c.replaced ? 11 : 12);
    EXPECT_FALSE(ref) << "removes itself in every case";
  }
}

TEST_F(Passives, APeriodFiresOneFrameAfterItIsCountedThenStartsAgain) {
  engine::Object* o =
      SpawnOn(*right, "sage", R"({ "name": "sage", "components": [ { "class": "仙人", "tim": 0.5 } ] })");
  // 0.5 s is 30 frames of counting; the point comes on the frame after.
  const int first = FramesUntilAPoint(true, 60);
  EXPECT_GE(first, 31);
  // The upper bound leaves one frame for rounding, since thirty added steps may end just short of
  // 0.5.
  EXPECT_LE(first, 32);
  EXPECT_EQ(system::raoyi, 1);
  EXPECT_EQ(system::laoyi, 0) << "the fighter's own side";
  // The count starts again from 0 in the frame that fires, so the second wait is as long as the
  // first.
  EXPECT_EQ(o->Get<仙人>()->tim1, 0);
  const int second = FramesUntilAPoint(true, 60);
  EXPECT_GE(second, 31);
  EXPECT_LE(second, 32);
}

TEST_F(Passives, PeriodicHealInvincibilityAndSpawns) {
  AddTemplate("helper", R"({ "name": "helper", "components": [ { "class": "Mjlr" } ] })");
  left->healtha = 20000;
  SpawnOn(*left, "kelmi",
          R"({ "name": "kelmi", "components": [ { "class": "Kelmi之术", "tim": 0.2, "hea": 700 } ] })");
  SpawnOn(*left, "ward",
          R"({ "name": "ward", "components": [ { "class": "Veyru", "tim": 0.2, "tim3": 0.75 } ] })");
  SpawnOn(*left, "maker",
          R"({ "name": "maker", "components": [ { "class": "生成", "tim": 0.2, "k": "helper" } ] })");
  // A period of 0.2 s is 12 frames, so nothing may have happened after 5. After 15 each effect has
  // fired once and the second round is still to come.
  Frames(5);
  EXPECT_EQ(left->healtha, 20000) << "nothing at the start";
  EXPECT_EQ(left->Invincible, 0);
  EXPECT_EQ(world.FindByName("helper(Clone)"), nullptr);
  Frames(10);
  EXPECT_EQ(left->healtha, 20700);
  // Set to 0.75 and at most a few frames old, hence a lower bound and not an exact value.
  EXPECT_GT(left->Invincible, 0.7f);
  engine::Object* helper = world.FindByName("helper(Clone)");
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->parent(), &left->object());
  EXPECT_EQ(helper->Get<Mjlr>()->pl.TryGet(), left);
}

TEST_F(Passives, AChakraWellGrantsOnePointAndItsVisualNone) {
  // The visual holds a behaviour that grants points itself. The well has to switch that off on the
  // copy it spawns, or one period would give more than its single point.
  AddTemplate("chakra_visual", R"({ "name": "chakra_visual", "children": [
      { "name": "glow", "components": [ { "class": "查克拉" } ] } ] })");
  engine::Object* well = SpawnOn(*left, "well", R"({ "name": "well", "components": [
      { "class": "查克拉1", "tim": 0.1, "ckl": "chakra_visual" } ] })");
  const int frames = FramesUntilAPoint(false, 20);  // 6 frames of counting, then the point
  EXPECT_GE(frames, 7);
  EXPECT_LE(frames, 8);
  EXPECT_EQ(system::laoyi, 1);
  engine::Object* visual = world.FindByName("chakra_visual(Clone)");
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->parent(), well);
  EXPECT_FALSE(visual->Child(0)->Get<查克拉>()->isadd);
}

TEST_F(Passives, TheBoxingKingStaysSealedAllBattle) {
  SpawnOn(*left, "king", R"({ "name": "king", "components": [ { "class": "拳王" } ] })");
  for (int k = 0; k < 90; ++k) {
    world.Frame();
    // Checked in each of the 90 frames, because a seal that lapsed for a moment between renewals
    // would let a skill through.
    ASSERT_GT(left->fengyin, 0) << "frame " << k;
  }
  EXPECT_FALSE(left->Useskill());
}

}  // namespace
}  // namespace game
