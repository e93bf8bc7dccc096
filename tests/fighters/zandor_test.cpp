// Zandor as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/zandor/zandor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

// Plays Zandor against a foe in a small battle and checks his capture, his follow-ups, his
// ultimate and the clean-up of what he spawns. Tests either call an event method directly, which
// skips the animation, or press a key and wait for the animation state with FramesUntil. Tests
// about a held foe begin with Swallow, and the capture it returns is a raw pointer that is good
// only while the hold lasts. Each test builds its own Battle, but the points in system::laoyi are
// shared by name, so a test that spends them sets them first.
struct Battle : FighterBattle<Zandor> {
  Battle() : FighterBattle<Zandor>("Zandor") {}

  /// Puts the foe `apart` units ahead of him.
  void FoeAt(float apart) {
    // Only x is offset; y is copied from him, so the two stand on the same line of depth and
    // distance alone decides what reaches. The frame that follows runs the battle once with the
    // new position.
    right->rig->SetPosition({left->rig->position().x + apart, left->rig->position().y});
    world.Frame();
  }
  /// Opens the chain's capture before him and plays until it has swallowed the foe (who stands close).
  Za_sw* Swallow() {
    FoeAt(1.2f);
    left->A3();
    // Stops at the first frame with a captive, so little of the hold is used up. After 10 empty
    // frames the result is null, which is why callers assert on it before going on.
    for (int k = 0; k < 10 && !(left->Holding()); ++k) world.Frame();
    return left->Holding();
  }
  /// Where a fighter's body is in the world.
  static engine::Vec3 BodyAt(Player& fighter) { return fighter.object().WorldPosition(); }
  // Adds one failure for each logged error instead of stopping at the first, so a single run shows
  // them together.
  void ExpectNoErrors() {
    for (const auto& error : world.errors()) ADD_FAILURE() << error;
  }
};

TEST(Zandor, TheTemplateCarriesHisObjectsAnchorsAndName) {
  Battle b;
  Zandor& z = *b.left;
  EXPECT_TRUE(z.u1 && z.sw1 && z.u2 && z.i1 && z.i2 && z.swa && z.swb && z.q1 && z.i3 && z.i4 && z.ay &&
              z.ay2 && z.ay3);
  for (engine::Object* anchor : {z.u1w.TryGet(), z.i1w.TryGet()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &z.object()) << anchor->name << " moves with his body";
  }
  // The battle items that know him look for his body by this name.
  EXPECT_EQ(z.object().name, "Zandor");
  EXPECT_NE(z.object().Get<AoyiPicture>(), nullptr);
  EXPECT_TRUE(z.skillphoto);
  // The spout can be copied: it stands in "Skill/" too, a thrown group with its icon.
  const engine::Template* copy = b.content.FindTemplate("Skill/zandor_u");
  ASSERT_NE(copy, nullptr);
  engine::Object* copied = b.world.Spawn(*copy);
  ASSERT_NE(copied->Get<脱手>(), nullptr);
  EXPECT_TRUE(copied->Get<脱手>()->pic);
  b.ExpectNoErrors();
}

TEST(Zandor, TheEnhancedModeCutsBothCooldownsToSeventyPercent) {
  for (bool enhanced : {false, true}) {
    Battle b;
    b.inf->ischaofan = enhanced;
    // The battle's own fighters already exist when the flag is set, so a further one is spawned to
    // read cooldowns that were worked out with it. Enhanced, 9 becomes 6.3 and 12 becomes 8.4.
    Zandor* z = b.Spawn(false, {-3, -0.27f});
    b.world.Frame();
    const float share = enhanced ? 0.7f : 1.0f;
    EXPECT_NEAR(z->ucd, 9 * share, 1e-4f) << enhanced;
    EXPECT_NEAR(z->icd, 12 * share, 1e-4f) << enhanced;
    b.inf->ischaofan = false;
  }
}

TEST(Zandor, TheCaptureHidesAndHoldsTheFoeAndShowsTheHoldOnTheHud) {
  Battle b;
  Za_sw* capture = b.Swallow();
  ASSERT_NE(capture, nullptr);
  Zandor& z = *b.left;
  EXPECT_EQ(z.sw.TryGet(), capture);
  EXPECT_EQ(capture->object().parent(), z.parentTrans.TryGet()) << "it goes with him";
  b.Frames(20);
  ASSERT_EQ(z.Holding(), capture);
  // The captive's body and root are apart during a hold: the body is lifted above 1000, while the
  // root stays with the capture, as the next check shows.
  EXPECT_GT(Battle::BodyAt(*b.right).y, 1000) << "swallowed: out of sight";
  EXPECT_NEAR(b.right->parentTrans->WorldPosition().x, capture->object().WorldPosition().x, 0.05f);
  EXPECT_EQ(b.right->zhua.TryGet(), &capture->object()) << "held by the gourd";
  // The stun is renewed in small amounts and not set for the whole hold, so it cannot outlast the
  // release by more than two frames.
  EXPECT_LE(b.right->jianga, 2.0f / 60) << "stunned a frame at a time";
  // The HUD value is the hold left divided by 1.5: with 0.75 s left it reads 0.5. The tolerance
  // covers one frame, 1/60/1.5 or about 0.011.
  EXPECT_NEAR(z.cdu1, capture->tim / 1.5f, 0.02f);
  EXPECT_FLOAT_EQ(z.cdi1, z.cdu1);

  // The hold runs out: the foe comes back where the gourd lets go, and the HUD clears.
  engine::Ref<engine::Object> gone = &capture->object();
  // Copied now, because the capture and its release point are destroyed within the frames below.
  const engine::Vec3 release = capture->t->WorldPosition();
  // Less than one frame of 1/60 s, so the hold ends in the next frame and the second frame
  // completes the removal.
  capture->tim = 0.01f;
  b.Frames(2);
  EXPECT_FALSE(gone);
  EXPECT_NEAR(Battle::BodyAt(*b.right).x, release.x, 0.1f);
  EXPECT_LT(Battle::BodyAt(*b.right).y, 1.0f);
  EXPECT_EQ(z.cdu1, 0);
  b.ExpectNoErrors();
}

TEST(Zandor, ACaptureThatCaughtNobodyGoesWhenItsCatchWindowCloses) {
  Battle b;
  b.FoeAt(5);  // out of reach
  b.left->A3();
  engine::Ref<engine::Object> capture = &b.left->sw->object();
  const float window = b.left->sw->tim2;
  // Without this margin, the hold running out could remove the capture as well, and the test would
  // not show that the catch window did it.
  ASSERT_GT(b.left->sw->tim, window + 0.5f) << "hold time is left when the window closes";
  // The cast drops the fraction, and the 3 extra frames cover that loss and the removal: a window
  // of 0.375 s gives 22 + 3 = 25 frames.
  b.Frames(static_cast<int>(window * 60) + 3);
  EXPECT_FALSE(capture);
  EXPECT_EQ(b.left->Holding(), nullptr);
}

TEST(Zandor, TheSpitsThrowTheCaptiveOutHighOrLow) {
  struct Case {
    float i;
    float raise;
  };
  for (const Case& c : {Case{0, 1.0f}, Case{1, 0.25f}}) {
    Battle b;
    Za_sw* capture = b.Swallow();
    ASSERT_NE(capture, nullptr);
    b.Frames(5);
    const engine::Vec3 release = capture->t->WorldPosition();
    b.left->A4(c.i);
    // Measured with no frame in between, so the upward speed has not moved him yet and the
    // difference is the raise itself: 1.0 for argument 0, 0.25 for argument 1.
    EXPECT_NEAR(Battle::BodyAt(*b.right).y - release.y, c.raise, 0.02f) << c.i;
    EXPECT_NEAR(b.right->parentTrans->WorldPosition().x, release.x, 0.02f) << c.i;
    EXPECT_GT(b.right->velocity_Y, 0) << "thrown up: " << c.i;
    // The references read below empty only once the world has removed the destroyed capture.
    b.world.Frame();
    EXPECT_FALSE(b.left->sw) << "the capture is spent";
    EXPECT_FALSE(b.right->zhua) << "and its claim on the captive with it";
  }
}

TEST(Zandor, EventsWhoseObjectIsGoneDoNothing) {
  Battle b;
  Zandor& z = *b.left;
  // No capture to let go.
  z.A4(0);
  z.A4(1);
  // The step's mark faded before he stepped: he stays where he is.
  const engine::Vec3 before = z.parentTrans->WorldPosition();
  z.Usei2();
  ASSERT_TRUE(z.i1a);
  b.world.Destroy(z.i1a.TryGet());
  // This frame completes the removal, so the step that follows meets an empty reference and not a
  // mark that is still alive.
  b.world.Frame();
  z.Usei3();
  b.Frames(2);
  EXPECT_NEAR(z.parentTrans->WorldPosition().x, before.x, 1e-4f);
  b.ExpectNoErrors();
}

TEST(Zandor, TheStepGoesToItsMarkAndTakesItsTurn) {
  Battle b;
  Zandor& z = *b.left;
  // Keeps the computer from moving him during the frames below, so his position comes from the
  // step.
  z.ai = false;
  z.Usei2();
  engine::Object* mark = z.i1a.TryGet();
  ASSERT_NE(mark, nullptr);
  mark->SetWorldPosition({2.0f, -0.4f, 0});
  mark->SetWorldRotation({0, 180, 0});
  z.Usei3();
  b.Frames(2);
  EXPECT_NEAR(z.parentTrans->WorldPosition().x, 2.0f, 0.01f);
  EXPECT_NEAR(z.parentTrans->WorldPosition().y, -0.4f, 0.01f);
  EXPECT_FALSE(z.i1a) << "the mark is used up";
}

TEST(Zandor, ACaptureEndedAnyOtherWayGivesTheCaptiveBack) {
  Battle b;
  Za_sw* capture = b.Swallow();
  ASSERT_NE(capture, nullptr);
  b.Frames(3);
  // Proves he really was out of sight; otherwise the check on his return could pass for a foe who
  // was never lifted.
  ASSERT_GT(Battle::BodyAt(*b.right).y, 1000);
  b.world.Destroy(&capture->object());
  b.world.Frame();
  EXPECT_LT(Battle::BodyAt(*b.right).y, 1.0f) << "back on the stage";
}

TEST(Zandor, WithSomeoneInsideTheSkillsBecomeFollowUpsThatCutTheHold) {
  struct Case {
    int key;
    const char* plain;
    const char* follow_up;
  };
  for (const Case& c : {Case{'u', "Uji", "Uji2"}, Case{'i', "Za_i1", "Za_i3"}}) {
    {
      Battle b;
      b.FoeAt(5);
      b.Press(c.key);
      EXPECT_TRUE(b.FramesUntil(*b.left, c.plain, 5)) << c.plain;
    }
    Battle b;
    Za_sw* capture = b.Swallow();
    ASSERT_NE(capture, nullptr);
    // The swallow's own move has to finish first, so that the key starts a skill from rest.
    ASSERT_TRUE(b.FramesUntil(*b.left, "Idle"));
    b.Press(c.key);
    // The press cuts the hold to 1 s and one frame then runs, which leaves 1 - 1/60, about 0.983.
    EXPECT_NEAR(capture->tim, 1 - 1.0f / 60, 0.02f) << c.follow_up;
    EXPECT_TRUE(b.FramesUntil(*b.left, c.follow_up, 5)) << c.follow_up;
    EXPECT_GT(b.left->yinti2, 0);
  }
}

TEST(Zandor, JWithSomeoneInsideEntersTheChainAtItsFourthStepOnlyWithHoldLeft) {
  struct Case {
    float tim;
    int step;
    const char* state;
  };
  // The two times lie on either side of the limit: at 0.2 s J begins the chain at step 1, at 0.25
  // s it enters at step 4 and the hold is set to 1 s.
  for (const Case& c : {Case{0.2f, 1, "Attack_a"}, Case{0.25f, 4, "Attack_d"}}) {
    Battle b;
    Za_sw* capture = b.Swallow();
    ASSERT_NE(capture, nullptr);
    ASSERT_TRUE(b.FramesUntil(*b.left, "Idle"));
    capture->tim = c.tim;
    b.Press('j');
    EXPECT_EQ(b.left->hitCount, c.step) << c.tim;
    if (c.step == 4) {
      EXPECT_NEAR(capture->tim, 1, 0.02f);
    }
    EXPECT_TRUE(b.FramesUntil(*b.left, c.state, 5)) << c.state;
  }
}

TEST(Zandor, TheSkillsFollowUpWindowsTurnJIntoTheirSwallow) {
  struct Case {
    int key;
    const char* skill;
    const char* follow_up;
  };
  for (const Case& c : {Case{'u', "Uji", "Uji_q1"}, Case{'i', "Za_i1", "Za_i2"}}) {
    Battle b;
    b.FoeAt(5);
    b.Press(c.key);
    ASSERT_TRUE(b.FramesUntil(*b.left, c.skill, 5));
    // A reference and not a copy, so the loop and the checks below see the live timer of whichever
    // skill the case uses.
    float& window = c.key == 'u' ? b.left->uq : b.left->iq;
    for (int k = 0; k < 60 && window == 0; ++k) b.world.Frame();
    ASSERT_GT(window, 0) << c.skill << " opens its window";
    b.Press('j');
    EXPECT_EQ(window, 0) << "used up";
    EXPECT_EQ(b.left->hitCount, 0) << "not the chain";
    EXPECT_TRUE(b.FramesUntil(*b.left, c.follow_up, 5)) << c.follow_up;
  }
}

TEST(Zandor, TheUltimateFreezesTheBattleAndLetsTheCaptiveGoAtOnce) {
  Battle b;
  Za_sw* capture = b.Swallow();
  ASSERT_NE(capture, nullptr);
  ASSERT_TRUE(b.FramesUntil(*b.left, "Idle"));
  engine::Ref<engine::Object> gone = &capture->object();
  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_NEAR(system::timestop, 7.3333335f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 0);
  EXPECT_TRUE(b.left->scale) << "he plays on through the freeze";
  EXPECT_FALSE(gone) << "let go at once";
  EXPECT_LT(Battle::BodyAt(*b.right).y, 1.0f);
  b.ExpectNoErrors();
}

TEST(Zandor, TheUltimateMayStartFromTheThrowInsideItsWindowOnly) {
  Battle b;
  b.FoeAt(5);
  Zandor& z = *b.left;
  b.Press('u');
  ASSERT_TRUE(b.FramesUntil(z, "Uji", 5));
  b.Frames(8);
  system::laoyi = 4;
  // No frame runs between the two attempts, so this window is the one thing that differs. The
  // refused attempt must also leave the 4 points unspent.
  z.uq = 0;
  z.Aoyi();
  EXPECT_EQ(system::laoyi, 4) << "the throw alone does not allow it";
  z.uq = 0.3f;
  z.Aoyi();
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_TRUE(b.FramesUntil(z, "Aoyi", 5));
}

TEST(Zandor, TheBoilsSpoutLastsOnlyWhileHePours) {
  Battle b;
  b.FoeAt(5);
  Zandor& z = *b.left;
  z.Useu2();
  ASSERT_TRUE(z.u2a);
  EXPECT_EQ(z.u2a->Child(0)->Get<lr>()->lra, z.lra);
  // A second handle on the same object: his own reference being cleared does not prove that the
  // spout was destroyed, so both are checked.
  engine::Ref<engine::Object> spout = z.u2a;
  b.world.Frame();  // he stands in the stance, not pouring
  EXPECT_FALSE(z.u2a);
  EXPECT_TRUE(!spout || spout->PendingDestroy());
}

TEST(Zandor, TheUltimatesCameraIsGivenBackEvenWhenItsGourdIsCutShort) {
  Battle b;
  engine::Object* camera = b.world.CreateObject("Main camera");
  camera->tag = "MainCamera";
  auto* follow = camera->Add<CameraFollow>();
  camera->Add<CameraZoom>();
  b.world.Frame();
  b.left->Useay();
  b.Frames(3);
  EXPECT_TRUE(follow->isg) << "the camera holds on the giant gourd";
  std::vector<engine::Object*> gourds;
  for (engine::Object* root : b.world.Roots())
    if (root->name == "zandor_ay(Clone)") gourds.push_back(root);
  ASSERT_EQ(gourds.size(), 1u);
  // The gourd goes before its clip can end, so the release of the camera has to follow from its
  // removal.
  b.world.Destroy(gourds[0]);
  b.world.Frame();
  EXPECT_FALSE(follow->isg) << "given back to the fighters";
}

TEST(Zandor, EverythingHeSpawnsGoesAgainOnItsOwn) {
  Battle b;
  b.FoeAt(5);  // nobody to hit: each object must end by its own timer
  // Counted before anything is spawned; after 8 s (480 frames) the number of live roots must be
  // back at this value, and the names are printed if it is not.
  const std::size_t resting = b.world.Roots().size();
  Zandor& z = *b.left;
  z.Usuu1();
  z.Useu2();
  z.A3();
  z.Swa();
  z.Swb();
  z.Usei();
  z.Usei2();
  z.Usei5();
  z.Usei6();
  z.Useay();
  z.Useay2();
  z.Useay3();
  b.Frames(8 * 60);
  std::vector<std::string> left;
  for (engine::Object* root : b.world.Roots())
    if (!root->PendingDestroy()) left.push_back(root->name);
  EXPECT_EQ(left.size(), resting) << ::testing::PrintToString(left);
  b.ExpectNoErrors();
}

TEST(Zandor, TheComputerPlaysHisRowWithHisOwnStarters) {
  Battle b;
  b.ExpectComputerRow("Zandor", "Uji");
}

}  // namespace
}  // namespace game
