// Grummel as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/grummel/grummel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

// Binds 'w' and 's' as the two depth keys, because the glide and depth-step tests steer by holding
// exactly those characters down.
struct Battle : FighterBattle<Grummel> {
  Battle() : FighterBattle<Grummel>("Grummel") { keys.w1 = 'w', keys.s1 = 's'; }
  // Moves the parent rather than the body, so the whole right fighter goes to x = 30, out of reach
  // of tests that count frames or wait for states and would be upset by a stray hit.
  void FoeAway() { right->object().parent()->SetWorldPosition({30, -0.27f, 0}); }
  Grummel& Alone() {
    FoeAway();
    return *left;
  }
  /// A fresh Grummel on the left, spawned now (so that he prepares under the current mode).
  Grummel& Fresh() {
    // The newcomer is a third fighter beside left and right. The frame that follows runs his
    // preparation, so callers read settled meters instead of bare template values.
    Grummel* fresh = Spawn(false, {-3, -0.27f});
    world.Frame();
    return *fresh;
  }
};

TEST(Grummel, TheTemplateCarriesHisObjectsAndHitboxes) {
  Battle b;
  Grummel& g = *b.left;
  EXPECT_TRUE(g.a3 && g.i3 && g.u1);
  for (lr* box : {g.l1.TryGet(), g.l2.TryGet()}) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->object().parent(), &g.object()) << box->object().name << " lives on his body";
  }
  // The meter gains 1 a second, so a cooldown below 1 keeps one charge below 37.5 seconds of
  // refilling.
  EXPECT_LT(g.ucd, 1) << "a charge is 37.5 cooldowns, so the cooldown is well under a second";
  EXPECT_LT(g.icd, 1);
  EXPECT_NE(g.object().Get<AoyiPicture>(), nullptr);
  EXPECT_TRUE(g.skillphoto);
  // Every hitbox on his body takes his side, whichever side he is on.
  b.world.Frame();
  // Sides are compared after a frame has run, since that is when they have been handed to the
  // boxes. Only direct children are visited, and a child without the component is passed over.
  for (Grummel* fighter : {b.left, b.right}) {
    engine::Object& body = fighter->object();
    for (std::size_t c = 0; c < body.ChildCount(); ++c) {
      if (const lr* box = body.Child(c)->Get<lr>()) {
        EXPECT_EQ(box->lra, fighter->lra) << body.Child(c)->name;
      }
    }
  }
}

TEST(Grummel, PreparationHalfFillsTheEnergyAndFillsTheMeters) {
  // The two modes differ only in how many charges fit. With a cooldown of 0.4, say, a charge would
  // be 0.4 * 37.5 = 15, so a full meter would read 30 normally and 45 when enhanced.
  const struct {
    bool enhanced;
    float charges;
  } cases[] = {{false, 2}, {true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enhanced);
    Battle b;
    // The mode has to be set before Fresh(): the left fighter was already built along with the
    // battle, so only somebody spawned after this line prepares under it.
    b.inf->ischaofan = c.enhanced;
    Grummel& g = b.Fresh();
    EXPECT_NEAR(g.nengliang, g.maxneng * 0.5f, 3 * kFrame);
    EXPECT_NEAR(g.unum, g.ucd * 37.5f * c.charges, 1e-3f) << "full, and held there";
    EXPECT_NEAR(g.inum, g.icd * 37.5f * c.charges, 1e-3f);
    // The whole-charge counts are compared exactly, while the meters behind them get a small
    // tolerance for float arithmetic.
    EXPECT_EQ(g.cdu1, c.charges);
    EXPECT_EQ(g.cdi1, c.charges);
    if (c.enhanced) {
      EXPECT_EQ(g.u1cd, 3) << "the HUD's gauges count to three";
      EXPECT_EQ(g.i1cd, 3);
    }
    b.inf->ischaofan = false;
  }
}

// Each skill spends a charge; the last charge spent, the key does nothing until the meter refills a whole
// charge, one second of meter for each second of battle clock.
struct Charges {
  int key;
  // Pointers to members let one test body run for both skills. The meter is declared in Grummel
  // himself, while the cooldown length and the whole-charge count belong to Player, hence the two
  // class types.
  float Grummel::*meter;
  float Player::*length;
  float Player::*whole;
  const char* state;
};
const Charges kCharges[] = {
    {'u', &Grummel::unum, &Player::ucd, &Player::cdu1, "Grum_u"},
    {'i', &Grummel::inum, &Player::icd, &Player::cdi1, "Grum_i1"},
};

TEST(Grummel, AUseNeedsAWholeChargeAndTheMeterRefillsWithTheClock) {
  for (const Charges& s : kCharges) {
    SCOPED_TRACE(s.state);
    Battle b;
    Grummel& g = b.Alone();
    // The member access through the pointer binds tighter than the multiplication, so this is (his
    // cooldown) * 37.5, one charge in meter units.
    const float charge = g.*s.length * 37.5f;
    // A charge and a half tells spending from emptying: 1.5 counts as one whole charge, and one
    // use must leave 0.5 rather than 0. The frame after it is needed because the whole count is
    // worked out from the meter each frame.
    g.*s.meter = charge * 1.5f;  // one charge and a half
    b.world.Frame();
    EXPECT_EQ(g.*s.whole, 1);
    b.Press(s.key);
    ASSERT_TRUE(b.FramesUntil(g, s.state, 5));
    // The meter keeps refilling while the state is awaited. Five frames add 5 / 60 = 0.083, which
    // the tolerance of 0.1 covers.
    EXPECT_NEAR(g.*s.meter, charge * 0.5f, 0.1f) << "one charge spent";
    // The wait may last 300 frames, or five seconds of refilling. The refusal below relies on the
    // half charge still not having become a whole one by then.
    ASSERT_TRUE(b.FramesUntil(g, "Idle", 300));
    EXPECT_EQ(g.*s.whole, 0);

    b.Press(s.key);
    EXPECT_FALSE(b.FramesUntil(g, s.state, 10)) << "refused with half a charge";
    // The meter is read again here because the refused press and its ten frames of waiting have
    // moved it since the last check.
    const float before = g.*s.meter;
    b.Frames(60);
    EXPECT_NEAR(g.*s.meter - before, 1, 0.02f) << "a second of meter a second";
    // One frame adds about 0.0167, so starting 0.01 short puts the meter just over the charge, and
    // the count must step from 0 to 1 in that single frame.
    g.*s.meter = charge - 0.01f;
    b.world.Frame();
    EXPECT_EQ(g.*s.whole, 1) << "a whole charge again";
    b.Press(s.key);
    EXPECT_TRUE(b.FramesUntil(g, s.state, 5));
  }
}

TEST(Grummel, TheRecoilSetsATwoSecondCooldown) {
  Battle b;
  Grummel& g = b.Alone();
  b.Press('u');
  EXPECT_FLOAT_EQ(g.cdu, g.ucd);
  ASSERT_TRUE(b.FramesUntil(g, "Grum_u", 5));
  // The loop is capped at 60 frames so that a window that never opens fails the assertion below
  // instead of hanging the test.
  for (int k = 0; k < 60 && !g.isu; ++k) b.world.Frame();
  ASSERT_TRUE(g.isu) << "the lunge opens the recoil's window";
  // Read right before the second press, so that the difference checked afterwards is the recoil's
  // cost and not the refill during the lunge. The tolerance of 0.05 allows about three frames of
  // refill.
  const float meter = g.unum;
  b.Press('u');
  // The first press set the usual cooldown; the recoil replaces it with 2 seconds, of which one
  // frame may already have run off.
  EXPECT_NEAR(g.cdu, 2, kFrame);
  EXPECT_NEAR(g.unum, meter - g.ucd * 37.5f, 0.05f) << "a charge of its own";
  EXPECT_TRUE(b.FramesUntil(g, "Grum_u1", 5));
  b.ExpectNoErrors();
}

TEST(Grummel, TheUltimateNeedsTheEnergyExactlyFull) {
  Battle b;
  Grummel& g = *b.left;
  g.nengliang = g.maxneng - 0.5f;
  b.world.Frame();
  EXPECT_FLOAT_EQ(g.aoyineng, -1) << "the O icon greyed out";
  system::laoyi = 2;
  // The starter is called directly with no frame in between, so the energy it sees is exactly 0.01
  // short and the points must stay at 2.
  g.nengliang = g.maxneng - 0.01f;
  g.Aoyi();
  EXPECT_EQ(system::laoyi, 2) << "just below full: nothing";

  // The overshoot is cut back to the maximum during the next frame, which is how an exact test for
  // full energy can be met at all.
  g.nengliang = g.maxneng + 5;
  b.world.Frame();
  EXPECT_FLOAT_EQ(g.nengliang, g.maxneng) << "never past full";
  EXPECT_FLOAT_EQ(g.aoyineng, 2);
  // Kept from before the press to show that the ultimate leaves this timer alone: afterwards it
  // may only have lost one frame's time, with 0 as its floor.
  const float skill = g.skill;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0) << "it costs 2";
  EXPECT_EQ(g.nengliang, 0);
  EXPECT_NEAR(system::timestop, 0.4f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 1);
  EXPECT_GT(g.jingang2, 0);
  EXPECT_TRUE(g.scale);
  EXPECT_EQ(g.skill, std::max(0.0f, skill - kFrame)) << "no action lock of its own";
  EXPECT_TRUE(b.FramesUntil(g, "Aoyi", 5));
  b.ExpectNoErrors();
}

TEST(Grummel, JInsideAnIWindowIsTheMaceBlowNotAChainStep) {
  const struct {
    const char* stage;
    int presses;
    const char* blow;
  } cases[] = {{"Grum_i1", 1, "Attack_d"}, {"Grum_i2", 2, "Attack_e"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    Battle b;
    Grummel& g = b.Alone();
    for (int n = 0; n < c.presses; ++n) {
      // The first press needs no wait, so the loop is skipped when n is 0. The second has to fall
      // inside the window of the first stage, or it would not lead on to the second.
      for (int k = 0; k < 60 && n > 0 && !g.isi; ++k) b.world.Frame();
      b.Press('i');
    }
    ASSERT_TRUE(b.FramesUntil(g, c.stage, 10));
    // The two stages do not share one window flag, so either of them ends the wait.
    for (int k = 0; k < 60 && !g.isi && !g.isi1; ++k) b.world.Frame();
    ASSERT_TRUE(g.isi || g.isi1);
    b.Press('j');
    EXPECT_EQ(g.hitCount, 0) << "the chain is left alone";
    EXPECT_TRUE(b.FramesUntil(g, c.blow, 5));
  }
}

TEST(Grummel, AWindowCutShortByAHitIsShut) {
  Battle b;
  Grummel& g = b.Alone();
  b.Press('i');
  for (int k = 0; k < 60 && !g.isi; ++k) b.world.Frame();
  ASSERT_TRUE(g.isi);
  g.jianga = 1;  // a hit cuts the stage short inside its window
  // The hit needs a few frames to push him out of the state, and the flag is looked at one frame
  // after he has left it. A flag still set then would turn his next J into a mace blow.
  for (int k = 0; k < 6 && g.stateInfo.IsName("Grum_i1"); ++k) b.world.Frame();
  ASSERT_FALSE(g.stateInfo.IsName("Grum_i1"));
  b.world.Frame();
  EXPECT_FALSE(g.isi);
  // The stun is lifted by hand so that he can return to Idle and answer the next key.
  g.jianga = 0;
  ASSERT_TRUE(b.FramesUntil(g, "Idle", 120));
  b.Press('j');
  EXPECT_TRUE(b.FramesUntil(g, "Attack_a", 5)) << "J is the chain again";
}

TEST(Grummel, TheLastChainStepGlidesInDepthByTheHeldKeysUntilHeStops) {
  const struct {
    int key;  // 0: none held
    bool computer;
    float speed;  // 0: no glide
  } cases[] = {{'w', false, 2.2f}, {'s', false, -2.2f}, {0, false, 0}, {'w', true, 0}};
  // The last row holds 'w' with the computer in charge: the key is down, yet no glide may start.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.computer ? " computer" : ""));
    Battle b;
    Grummel& g = b.Alone();
    g.ai = c.computer;  // the computer's sticks are its own, not the keys
    if (c.key) b.world.input().KeyDown(c.key);
    // The held key is picked up during a frame, so one has to pass before A31 asks for it. Calling
    // A31 directly spares playing the whole chain up to its last step.
    b.world.Frame();
    g.A31();
    if (c.speed == 0) {
      EXPECT_EQ(g.dashTimeLeftb, 0);
    } else {
      EXPECT_GT(g.dashTimeLeftb, 0);
      EXPECT_EQ(g.dashSpeedb, c.speed);
    }
    // Stop1 is also called in the rows without a glide, where it must leave everything at zero
    // just the same.
    g.Stop1();
    EXPECT_EQ(g.dashTimeLeftb, 0) << "stopped";
    EXPECT_EQ(g.rig->velocity.x, 0);
    EXPECT_EQ(g.rig->velocity.y, 0);
    if (c.key) b.world.input().KeyUp(c.key);
  }
}

// The last I stage's step in depth, by the held keys, on a twinkle placed and taken at once.
TEST(Grummel, TheDepthStepFollowsTheHeldKeys) {
  Battle b;
  Grummel& g = b.Alone();
  ASSERT_NE(g.twi, nullptr);
  b.world.input().KeyDown('w');
  b.world.Frame();
  const float y = g.rig->position().y;
  g.I3a();
  // I3a only queues the move; the body's position changes in the frame after, which is why the
  // distance is measured past it.
  EXPECT_TRUE(g.rig->move_queued());
  b.world.Frame();
  b.world.input().KeyUp('w');
  // Only the length of the step is checked, 0.25 either way, not its direction.
  EXPECT_NEAR(std::fabs(g.rig->position().y - y), 0.25f, 0.01f);
  b.ExpectNoErrors();
}

TEST(Grummel, TheDepthStepWithoutItsTwinkleTakesHimNowhere) {
  Battle b;
  Grummel& g = b.Alone();
  g.twi = nullptr;  // no twinkle can be placed
  b.world.input().KeyDown('w');
  b.world.Frame();
  g.I3a();
  // The same key is held as in the test above, so the missing twinkle is the only reason for no
  // move being queued.
  EXPECT_FALSE(g.rig->move_queued());
  b.world.input().KeyUp('w');
  b.ExpectNoErrors();
}

TEST(Grummel, HeGetsHisScrollsPassiveAsEveryFighterDoes) {
  Battle b;
  b.content.AddTemplate(
      "cards", "test",
      engine::Data::parse(R"({ "name": "cards", "components": [ { "class": "强化", "充能": true } ] })"));
  MijuanInformation scroll;
  scroll.script = engine::Asset<engine::Template>(b.content.FindTemplate("cards"), "cards");
  Grummel* fresh = b.Spawn(false, {-3, -0.27f});
  // The scroll is handed over after the spawn but before any frame runs, so it is in place when
  // his preparation looks for it.
  fresh->mijuan = {&scroll, "cards_scroll"};
  b.Frames(2);
  EXPECT_TRUE(fresh->充能) << "the scroll's passive came with him";
  EXPECT_NEAR(fresh->nengliang, fresh->maxneng * 0.5f, 3 * kFrame) << "and his own preparation too";
}

TEST(Grummel, ThePassiveThatShortensCooldownsLeavesHisCharges) {
  Battle b;
  Grummel& g = b.Alone();
  const float ucd = g.ucd, icd = g.icd;
  b.content.AddTemplate("cut", "test",
                        engine::Data::parse(R"({ "name": "cut", "components": [ { "class": "复1" } ] })"));
  // Spawned as a child of his body, the way a passive is attached, so that it finds him as its
  // owner.
  b.world.Spawn(*b.content.FindTemplate("cut"), g.object().WorldPosition(), g.object().WorldRotation(),
                &g.object());
  b.Frames(2);
  EXPECT_FLOAT_EQ(g.ucd, ucd);
  EXPECT_FLOAT_EQ(g.icd, icd);
  EXPECT_EQ(g.cdu1, 2);
  // Being finite rules out both infinity and not-a-number, the results a division by a spoilt
  // cooldown would leave.
  EXPECT_TRUE(std::isfinite(g.un1));
}

TEST(Grummel, TheComputerPlaysHisRow) {
  Battle b;
  b.ExpectComputerRow("Grummel", "Grum_u");
}

}  // namespace
}  // namespace game
