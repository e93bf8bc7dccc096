// Lumeth2 as the game builds the apprentice: the real template, animation set and records, in a small battle.
#include "fighters/lumeth2/lumeth2.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

// The default 1.3 puts the other fighter within reach of the whirl; tests that want no contact
// pass 5.
struct Battle : FighterBattle<Lumeth2> {
  /// The right one stands `apart` units ahead of the left one.
  explicit Battle(float apart = 1.3f) : FighterBattle<Lumeth2>("Lumeth2") { StandApart(apart); }
  /// Presses U and runs until the whirl is out; null if it never came.
  engine::Object* Whirl() {
    Press('u');
    // Gives up after 30 frames, and the reference then yields null, which callers assert on before
    // using the result.
    for (int k = 0; k < 30 && !left->u2; ++k) world.Frame();
    return left->u2.TryGet();
  }
};

TEST(Lumeth2, TheChainHasThreeOpenWindowsAndEndsOnTheFourthStep) {
  Battle b;
  // Each row gives the state, the step count before the press, the position in the clip and the
  // count expected after it. Both ends of the first window are shut: 0.3 and 0.8 leave the count
  // at 1, while 0.31 and 0.79 raise it to 2. The last row has count 1 during Attack_b, so the
  // press is ignored even in mid-window.
  b.ExpectChain({
      {"Attack_a", 1, 0.3f, 1},
      {"Attack_a", 1, 0.31f, 2},
      {"Attack_a", 1, 0.79f, 2},
      {"Attack_a", 1, 0.8f, 1},
      {"Attack_b", 2, 0.4f, 2},
      {"Attack_b", 2, 0.41f, 3},
      {"Attack_b", 2, 0.8f, 2},
      {"Attack_c", 3, 0.4f, 3},
      {"Attack_c", 3, 0.6f, 4},
      {"Attack_c", 3, 0.8f, 3},
      {"Attack_d", 4, 0.5f, 4},  // the last step
      {"Attack_b", 1, 0.6f, 1},  // a press that belongs to another step
  });
}

TEST(Lumeth2, TheSkillsStartByTheirTriggersWithCooldownAndStealth) {
  struct Case {
    int key;
    const char* state;
  };
  for (const Case& c : {Case{'u', "Lm2_u"}, Case{'i', "Lm2_i"}}) {
    SCOPED_TRACE(c.state);
    Battle b(5);
    b.Press(c.key);
    EXPECT_GT(b.left->skill, 0);
    EXPECT_GT(b.left->yinti2, 0);
    // The key picks which cooldown is compared with its full length, and the comparison comes
    // right after the press, before the state is awaited.
    EXPECT_FLOAT_EQ(c.key == 'u' ? b.left->cdu : b.left->cdi, c.key == 'u' ? b.left->ucd : b.left->icd);
    EXPECT_TRUE(b.FramesUntil(*b.left, c.state, 5));
    b.ExpectNoErrors();
  }
}

TEST(Lumeth2, TheWhirlLastsAsLongAsTheUStateAndHitsTheOtherSideOnce) {
  Battle b;
  const float health = b.right->healtha;
  engine::Object* whirl = b.Whirl();
  ASSERT_NE(whirl, nullptr);
  // The fighter drops its own reference on leaving the state, so a separate one is needed to see
  // when the whirl itself disappears.
  engine::Ref<engine::Object> held(whirl);
  EXPECT_FALSE(whirl->Get<lr>()->lra) << "on the apprentice's side";
  EXPECT_EQ(whirl->parent(), nullptr) << "it stays where it was spawned";
  int frames = 0, hits = 0;
  float last = health;
  while (b.left->stateInfo.IsName("Lm2_u") && frames < 120) {
    // Checked before each frame while the state still holds, so a whirl that ends early is
    // reported with its frame number.
    EXPECT_TRUE(held) << "gone while still whirling, frame " << frames;
    b.world.Frame();
    ++frames;
    hits += b.right->healtha < last;
    last = b.right->healtha;
  }
  EXPECT_EQ(hits, 1);
  // Two steps follow each other: the reference is cleared in the frame that leaves the state, and
  // the object is gone one frame later.
  EXPECT_FALSE(b.left->u2) << "forgotten in the frame step that left the state";
  b.world.Frame();
  EXPECT_FALSE(held);
  b.ExpectNoErrors();
}

TEST(Lumeth2, AHitOutOfTheWhirlTakesItAwayInTheSameFrameStep) {
  Battle b(5);
  engine::Object* whirl = b.Whirl();
  ASSERT_NE(whirl, nullptr);
  engine::Ref<engine::Object> held(whirl);
  // Set by hand in place of a real blow, so the state is broken off early and the clean-up must
  // work without the clip reaching its end.
  b.left->jianga = 1;  // struck
  int frames = 0;
  while (b.left->stateInfo.IsName("Lm2_u") && frames < 10) {
    b.world.Frame();
    ++frames;
  }
  ASSERT_FALSE(b.left->stateInfo.IsName("Lm2_u"));
  EXPECT_FALSE(b.left->u2);
  b.world.Frame();
  EXPECT_FALSE(held);
  b.ExpectNoErrors();
}

TEST(Lumeth2, AWhirlThatHasGoneOnItsOwnIsNotLookedForAgain) {
  Battle b(5);
  engine::Object* whirl = b.Whirl();
  ASSERT_NE(whirl, nullptr);
  b.world.Destroy(whirl);  // as its own timer would
  // Leaving the state with the whirl already gone must pass without an error, and the 90 frames
  // run on until Idle.
  b.Frames(90);            // through the end of the U state
  EXPECT_FALSE(b.left->u2);
  EXPECT_TRUE(b.left->stateInfo.IsName("Idle"));
  b.ExpectNoErrors();
}

TEST(Lumeth2, TheStormStopsTimeLongWhileTheCooldownsRunAndRidesOnTheRoot) {
  Battle b;
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 3) << "too few points: nothing";
  EXPECT_EQ(system::timestop, 0);
  // A cooldown already running is what shows whether the clock moves: after 30 frames of the stop
  // it should have dropped from 5 to about 4.5.
  b.left->cdu = 5;
  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_NEAR(system::timestop, 1.333333f, 0.02f);
  EXPECT_TRUE(b.left->scale) << "the apprentice's clip runs through the stop";
  EXPECT_GT(b.left->jingang2, 0);
  b.Frames(30);
  EXPECT_GT(system::timestop, 0) << "still stopped after half a second";
  EXPECT_LT(b.left->cdu, 4.6f) << "the battle clock runs on in a stop of type 1";
  // Read only now, before the storm appears, so that the later drop can be put down to the storm.
  const float health = b.right->healtha;
  engine::Object* storm = nullptr;
  for (int k = 0; k < 120 && !storm; ++k) {
    b.world.Frame();
    // The storm hangs under the fighter's root, not under the body or loose in the world, so the
    // root's children are searched each frame. One already marked for destruction does not count.
    engine::Object& root = *b.left->parentTrans;
    for (std::size_t c = 0; c < root.ChildCount(); ++c)
      if (root.Child(c)->name == "lumeth2_ay(Clone)" && !root.Child(c)->PendingDestroy())
        storm = root.Child(c);
  }
  ASSERT_NE(storm, nullptr) << "spawned under the root";
  EXPECT_FALSE(storm->Get<lr>()->lra);
  b.Frames(60);  // the rest of the stop, then the storm breaks
  EXPECT_LT(b.right->healtha, health);
  b.ExpectNoErrors();
}

TEST(Lumeth2, TheKiteRunStrikesWithTheBodysOwnBoxOnce) {
  Battle b(2.2f);
  const float health = b.right->healtha;
  auto* box = b.left->object().Find("Hitbox_i")->Get<engine::BoxCollider>();
  b.Press('i');
  int hits = 0;
  float last = health;
  for (int k = 0; k < 50; ++k) {
    // The box may be switched on or off in the course of the frame, so its state is noted before
    // and read again after; a hit is in order if either shows it on.
    const bool on = box->enabled();
    b.world.Frame();
    if (b.right->healtha < last) {
      ++hits;
      EXPECT_TRUE(on || box->enabled()) << "a hit while the kite's box was off, frame " << k;
    }
    last = b.right->healtha;
  }
  EXPECT_EQ(hits, 1) << "from a little way off the run carries the apprentice in";
  // After the 50 frames the box must be off again, or the body would go on striking with the run
  // over.
  EXPECT_FALSE(box->enabled());
  b.ExpectNoErrors();
}

TEST(Lumeth2, TheComputerPlaysItsRowWithItsOwnStarters) {
  Battle b;
  // Expects the computer's call to use this fighter's row and its U to lead into the whirl's own
  // state.
  b.ExpectComputerRow("Lumeth2", "Lm2_u");
}

}  // namespace
}  // namespace game
