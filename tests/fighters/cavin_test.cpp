// Cavin as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/cavin/cavin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

// One frame in seconds; several tolerances below are counted in it.
constexpr float kFrame = 1.0f / 60;

// Two copies of him in a small world, with helpers to put the foe where a test needs him and to
// find what a move has spawned. Most tests act on the left one, by key or by calling a move's
// event method, step the frames and compare his energy, cooldowns and position with values worked
// out from the frame count.
struct Battle : FighterBattle<Cavin> {
  // The walking keys are bound here because the blink test steers with them.
  Battle() : FighterBattle<Cavin>("Cavin") { keys.a1 = 'a', keys.d1 = 'd'; }
  /// The right fighter's root, placed on the stage plane.
  void PlaceFoe(float x, float depth) { right->object().parent()->SetWorldPosition({x, depth, 0}); }
  void FoeAway() { PlaceFoe(30, -0.27f); }
  /// The left fighter, with the foe out of the way.
  Cavin& Alone() {
    FoeAway();
    return *left;
  }
  /// The live objects spawned from a template of this name.
  std::vector<engine::Object*> Spawned(const std::string& name) {
    // Spawned objects carry their template's name with "(Clone)" after it. One that is already
    // marked for destruction can still stand among the roots, so it is left out of the count.
    std::vector<engine::Object*> out;
    for (engine::Object* root : world.Roots())
      if (root->name == name + "(Clone)" && !root->PendingDestroy()) out.push_back(root);
    return out;
  }
  void NoErrors() {
    // A failure that doesn't stop the test, so each logged error is reported.
    for (const auto& error : world.errors()) ADD_FAILURE() << error;
  }
};

TEST(Cavin, TheTemplateCarriesHisObjectsAndAnchors) {
  Battle b;
  Cavin& c = *b.left;
  EXPECT_TRUE(c.a4 && c.u1 && c.u2 && c.i1 && c.i2 && c.i3 && c.ay1);
  for (engine::Object* anchor : {c.aya.TryGet(), c.u1w.TryGet(), c.u2w.TryGet()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &c.object()) << anchor->name << " moves with his body";
  }
  EXPECT_FLOAT_EQ(c.maxneng, Cavin::kFullEnergy) << "the HUD's energy bar";
  EXPECT_NE(c.object().Get<AoyiPicture>(), nullptr);
  EXPECT_TRUE(c.skillphoto);
  // The wave can be copied: it stands in "Skill/" as a thrown group with its icon.
  for (const char* wave : {"cavin_i1", "cavin_i3"}) {
    // Looked up by its path under "Skill/", apart from the objects he carries on his own template.
    const engine::Template* copy = b.content.FindTemplate(std::string("Skill/") + wave);
    ASSERT_NE(copy, nullptr) << wave;
    engine::Object* copied = b.world.Spawn(*copy);
    EXPECT_NE(copied->Get<Ca_i1>(), nullptr);
    ASSERT_NE(copied->Get<脱手>(), nullptr);
    EXPECT_TRUE(copied->Get<脱手>()->pic);
    EXPECT_EQ(copied->tag, "tuoshou");
  }
}

TEST(Cavin, EnergyStartsAtTwoAndFillsByWhatHeIsDoing) {
  Battle b;
  Cavin& c = b.Alone();
  EXPECT_NEAR(c.nengliang, 2, 3 * kFrame) << "two at the start, and two frames of standing";
  float before = c.nengliang;
  b.Frames(60);
  EXPECT_NEAR(c.nengliang - before, 0.8f, 0.02f) << "standing: 0.8 a second";

  c.jianga = 2;  // stunned hard: the heavy hurt
  ASSERT_TRUE(b.FramesUntil(c, "Jiang_heavy", 5));
  // One frame more before measuring, so the whole span is filled at the hurt rate; the 30 frames
  // then give 0.2 / 2 = 0.1.
  b.world.Frame();
  before = c.nengliang;
  b.Frames(30);
  EXPECT_NEAR(c.nengliang - before, 0.1f, 0.01f) << "hurt: 0.2 a second";
  c.jianga = 0;
  ASSERT_TRUE(b.FramesUntil(c, "Idle", 60));

  b.Press('j');
  ASSERT_TRUE(b.FramesUntil(c, "Attack_a", 5));
  b.world.Frame();
  before = c.nengliang;
  // A short span that stays inside the first attack: 12 frames at 0.6 a second make 0.12.
  b.Frames(12);
  EXPECT_NEAR(c.nengliang - before, 0.6f * 12 / 60, 0.005f) << "anything else: 0.6 a second";
}

TEST(Cavin, FullEnergyLightsTheGlowAndTheUltimateIcon) {
  Battle b;
  Cavin& c = *b.left;
  b.world.Frame();
  EXPECT_FALSE(c.aya->ActiveSelf());
  EXPECT_FLOAT_EQ(c.aoyineng, -1) << "the O icon greyed out";
  c.nengliang = 17;  // more than a skill and an event could ever push it past full
  b.world.Frame();
  EXPECT_FLOAT_EQ(c.nengliang, Cavin::kFullEnergy) << "cut back to full in the next frame";
  EXPECT_TRUE(c.aya->ActiveSelf());
  EXPECT_FLOAT_EQ(c.aoyineng, 3);
  b.Frames(30);
  EXPECT_FLOAT_EQ(c.nengliang, Cavin::kFullEnergy) << "it never fills past full";
}

TEST(Cavin, TheEnhancedModeKeepsHisEnergyFull) {
  Battle b;
  b.inf->ischaofan = true;
  // From nothing, so that a single frame has to fill the whole bar; ordinary filling would add
  // about 0.01.
  b.left->nengliang = 0;
  b.world.Frame();
  EXPECT_FLOAT_EQ(b.left->nengliang, Cavin::kFullEnergy);
  b.inf->ischaofan = false;
}

// Each skill's two beats: the first sets a longer cooldown and opens the window, the second inside it
// restarts the cooldown at its normal length; both add a beat of energy.
struct TwoBeats {
  int key;
  // Pointers to members let one test body drive both skills: each row names the cooldown, window,
  // normal length and HUD flag that its key uses.
  float Player::*cooldown;
  float Player::*window;
  float Player::*length;
  // Seconds: what the first beat adds to the normal cooldown, and how long the second beat stays
  // open. For U that is its normal length + 1.5, with a window of 3.5.
  float extra, window_length;
  const char *first, *second;
  bool Player::*shut;
};
const TwoBeats kSkills[] = {
    {'u', &Player::cdu, &Player::cdu1, &Player::ucd, 1.5f, 3.5f, "Ca_u1", "Ca_u2", &Player::ushut},
    {'i', &Player::cdi, &Player::cdi1, &Player::icd, 2.5f, 4.5f, "Attack_e", "Attack_f", &Player::ishut},
};

TEST(Cavin, EachSkillHasTwoBeatsInsideItsWindow) {
  for (const TwoBeats& s : kSkills) {
    SCOPED_TRACE(s.first);
    Battle b;
    Cavin& c = b.Alone();
    float energy = c.nengliang;
    b.Press(s.key);
    EXPECT_FLOAT_EQ(c.*s.cooldown, c.*s.length + s.extra);
    EXPECT_FLOAT_EQ(c.*s.window, s.window_length);
    // A beat adds 1. The 0.02 leaves room for the frame of ordinary filling that comes with the
    // press, at most 0.8 / 60 = 0.013.
    EXPECT_NEAR(c.nengliang, energy + 1, 0.02f);
    ASSERT_TRUE(b.FramesUntil(c, s.first, 5));
    EXPECT_TRUE(c.*s.shut) << "the HUD blanks the cooldown while the second beat waits";
    ASSERT_TRUE(b.FramesUntil(c, "Idle", 200));
    // The first beat has to end with window time left, or the next press would not be a second
    // beat.
    ASSERT_GT(c.*s.window, 0);

    energy = c.nengliang;
    b.Press(s.key);
    EXPECT_NEAR(c.*s.cooldown, c.*s.length, 1e-4f) << "the second beat restarts the cooldown";
    EXPECT_EQ(c.*s.window, 0);
    EXPECT_NEAR(c.nengliang, energy + 1, 0.02f);
    ASSERT_TRUE(b.FramesUntil(c, s.second, 5));
    EXPECT_FALSE(c.*s.shut);
    ASSERT_TRUE(b.FramesUntil(c, "Idle", 300));
    // Noted before the refused press: afterwards it must be lower by exactly one frame, so the
    // press neither restarted nor lengthened it.
    const float cooldown = c.*s.cooldown;
    b.Press(s.key);
    EXPECT_TRUE(c.stateInfo.IsName("Idle")) << "nothing while the cooldown runs";
    EXPECT_NEAR(c.*s.cooldown, cooldown - kFrame, 1e-4f);
  }
}

TEST(Cavin, TheSecondBeatIsGoneOnceItsWindowRunsOut) {
  for (const TwoBeats& s : kSkills) {
    SCOPED_TRACE(s.first);
    Battle b;
    Cavin& c = b.Alone();
    b.Press(s.key);
    // The window's length in frames and two more: 3.5 s gives 212 and 4.5 s gives 272.
    b.Frames(static_cast<int>(s.window_length * 60) + 2);
    ASSERT_TRUE(c.stateInfo.IsName("Idle"));
    EXPECT_EQ(c.*s.window, 0);
    b.Press(s.key);
    EXPECT_FALSE(b.FramesUntil(c, s.second, 10));
    EXPECT_GT(c.*s.cooldown, 0) << "the first beat's cooldown still runs";
  }
}

TEST(Cavin, TheGreatDrumNeedsFullEnergyAsWellAsThePoints) {
  Battle b;
  Cavin& c = *b.left;
  // More points than the move costs, so the missing energy is the one thing that can refuse it.
  system::laoyi = 4;
  c.nengliang = 14.9f;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 4) << "below full energy: nothing, whatever the points";
  EXPECT_FALSE(b.FramesUntil(c, "Attack_g", 5));

  c.nengliang = Cavin::kFullEnergy;
  // Exactly the price, so the points must end at 0.
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0) << "it costs 3";
  EXPECT_EQ(c.nengliang, 0) << "and empties the energy";
  // 25 frames at 60 a second; the tolerance is a little over one frame.
  EXPECT_NEAR(system::timestop, 0.41666666f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 1);
  EXPECT_GT(c.jingang2, 0);
  EXPECT_TRUE(c.scale);
  EXPECT_TRUE(b.FramesUntil(c, "Attack_g", 5));
  b.NoErrors();
}

TEST(Cavin, TheEnhancedGreatDrumCostsTwoButTheKeyStillAsksForThree) {
  Battle b;
  b.inf->ischaofan = true;
  // Enough for the enhanced price of 2 but not for the key, which looks for 3. The enhanced mode
  // keeps the energy full, so the points alone decide; with 3 the move starts and leaves 1.
  system::laoyi = 2;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 2) << "the key wants 3";
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 1);
  b.inf->ischaofan = false;
}

TEST(Cavin, TheBlinkTakesHimToTheMarkTurnedAsItIs) {
  Battle b;
  Cavin& c = b.Alone();
  b.world.input().KeyDown('a');  // held back through the beat: the mark falls behind him
  b.Press('u');
  ASSERT_TRUE(b.FramesUntil(c, "Ca_u1a"));
  ASSERT_TRUE(c.u1wa);
  // Both places are read before the blink, because the mark is gone once he has taken it.
  const float mark = c.u1wa->WorldPosition().x;
  const float start = c.parentTrans->WorldPosition().x;
  EXPECT_NEAR(start - mark, 2.0f, 0.01f) << "as far as the first blink's anchor";
  // Ends when the mark is used up; the frame after it lets the new position reach his body.
  for (int k = 0; k < 12 && c.u1wa; ++k) b.world.Frame();
  b.world.Frame();
  b.world.input().KeyUp('a');
  EXPECT_FALSE(c.u1wa) << "the mark is taken";
  EXPECT_NEAR(c.parentTrans->WorldPosition().x, mark, 0.01f);
  EXPECT_EQ(c.horizontalMove, -1) << "facing the way he went";
  b.NoErrors();
}

TEST(Cavin, ABlinkWithoutItsMarkTakesHimNowhere) {
  Battle b;
  Cavin& c = b.Alone();
  const engine::Vec3 at = c.parentTrans->WorldPosition();
  // The reference is still empty here. The second half covers the other way to have no mark: one
  // that was set and then destroyed.
  c.U3();  // no mark was ever placed
  b.Frames(2);
  EXPECT_NEAR(c.parentTrans->WorldPosition().x, at.x, 1e-4f);

  // A mark that went before the blink came.
  engine::Object* mark = b.world.CreateObject("Mark");
  mark->SetWorldPosition({at.x + 2, at.y, 0});
  c.u1wa = mark;
  b.world.Destroy(mark);
  c.U3();
  b.Frames(2);
  EXPECT_NEAR(c.parentTrans->WorldPosition().x, at.x, 1e-4f);
  EXPECT_FALSE(c.u1wa);
  b.NoErrors();
}

TEST(Cavin, TheUHitboxesGoWhenTheirBeatIsCutShort) {
  Battle b;
  Cavin& c = b.Alone();
  b.Press('u');
  for (int k = 0; k < 30 && !c.u1a; ++k) b.world.Frame();
  ASSERT_TRUE(c.u1a);
  EXPECT_EQ(c.u1a->parent(), &c.object()) << "kept under his body";
  // A second reference to the same object, because his own is cleared when the beat ends and could
  // no longer show whether the hitbox went too.
  engine::Ref<engine::Object> ring = c.u1a;
  c.jianga = 1;  // a hit cuts the beat short
  // The hurt state takes a few frames to replace the beat. The clearing is checked one frame after
  // that, when his frame step has seen the change.
  for (int k = 0; k < 6 && c.stateInfo.IsName("Ca_u1"); ++k) b.world.Frame();
  ASSERT_FALSE(c.stateInfo.IsName("Ca_u1"));
  b.world.Frame();
  EXPECT_FALSE(c.u1a);
  EXPECT_TRUE(!ring || ring->PendingDestroy()) << "well before its own time runs out";
}

TEST(Cavin, TheWaveBurstsUnderTheFirstFoeInItsLane) {
  Battle b;
  Cavin& c = *b.left;
  b.PlaceFoe(1.6f, -0.27f);
  // The wave's event is called directly, so it rolls at once, with no windup to wait for.
  c.I1();
  ASSERT_EQ(b.RootsWith<Ca_i1>().size(), 1u);
  std::vector<engine::Object*> bursts;
  // Stops in the frame the burst appears, before it can move or run out.
  for (int k = 0; k < 20 && bursts.empty(); ++k) {
    b.world.Frame();
    bursts = b.Spawned("cavin_i_burst");
  }
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0]->WorldPosition().x, 1.6f, 0.01f) << "at the foe's feet";
  EXPECT_FALSE(bursts[0]->Get<lr>()->lra) << "on his side";
  EXPECT_TRUE(b.RootsWith<Ca_i1>().empty()) << "the wave is spent";
  // Time for the burst to land its hit on the foe standing over it.
  b.Frames(40);
  EXPECT_LT(b.right->healtha, b.right->MaxHealth());
}

TEST(Cavin, AWaveThatTouchesAFoeOutOfItsLaneBurstsOnlyWhenItsTimeRunsOut) {
  Battle b;
  Cavin& c = *b.left;
  // The depth is 0.57 away from the -0.27 at which foes otherwise stand.
  b.PlaceFoe(1.6f, 0.3f);  // the body stands in the wave, the feet out of its lane
  c.I1();
  engine::Object* wave = b.RootsWith<Ca_i1>().at(0);
  // The wave's lifetime counts down, so it is read before the first frame.
  const float life = wave->Get<Ca_i1>()->tim;
  engine::Ref<engine::Object> fallback = wave->Find("Fallback");
  float last_x = 0;
  int frames = 0;
  while (!b.RootsWith<Ca_i1>().empty() && frames < 120) {
    // Read before each frame, because the point is the wave's child and is gone after the frame in
    // which the wave ends. What the wave rolls in that last frame is covered by the tolerance of
    // 0.2.
    last_x = fallback->WorldPosition().x;
    EXPECT_TRUE(b.Spawned("cavin_i_burst").empty()) << "frame " << frames;
    b.world.Frame();
    ++frames;
  }
  // The frames counted have to match the lifetime to within two frames; an early burst on the
  // touched foe would end the loop sooner.
  EXPECT_NEAR(frames * kFrame, life, 2 * kFrame) << "it rolls for its whole life";
  const auto bursts = b.Spawned("cavin_i_burst");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0]->WorldPosition().x, last_x, 0.2f) << "where the wave had rolled to";
}

TEST(Cavin, TheEnhancedModeRollsTheOtherWave) {
  Battle b;
  b.inf->ischaofan = true;
  b.left->I1();
  const auto waves = b.RootsWith<Ca_i1>();
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->name, "cavin_i3(Clone)");
  EXPECT_FALSE(waves[0]->Get<脱手>()->lra);
  b.inf->ischaofan = false;
}

TEST(Cavin, TheGrabHoldsItsCaptiveThenTossesHimFree) {
  Battle b;
  Cavin& c = *b.right;  // the right side, so the side is not the default
  Cavin& foe = *b.left;
  b.PlaceFoe(1.5f, -0.27f);
  c.I2();
  Ca_i2* grab = nullptr;
  // The grab sits on the spawned root's first child, so it is reached through the root.
  for (engine::Object* root : b.Spawned("cavin_i2")) grab = root->Child(0)->Get<Ca_i2>();
  ASSERT_NE(grab, nullptr);
  EXPECT_TRUE(grab->lra);
  b.Frames(3);
  ASSERT_EQ(grab->o.size(), 1u);
  EXPECT_TRUE(grab->z);
  EXPECT_EQ(foe.zhua.TryGet(), &grab->object());
  const engine::Vec3 at = grab->object().WorldPosition();
  // Twenty frames on he must still be at the grab's place, so he is held there and not just
  // passing through.
  b.Frames(20);
  EXPECT_NEAR(foe.parentTrans->WorldPosition().x, at.x, 0.01f) << "held at the grab";
  EXPECT_GT(foe.zhuaa, 0);
  const float tim = grab->tim;
  // Runs out the hold time that is left, and two frames more for the release to show.
  b.Frames(static_cast<int>(tim * 60) + 2);
  EXPECT_FALSE(grab->z);
  EXPECT_FALSE(foe.zhua) << "let go";
  EXPECT_GT(foe.velocity_Y, 0) << "tossed up";
  b.NoErrors();
}

TEST(Cavin, TheComputerPlaysHisRowWithHisOwnStarters) {
  Battle b;
  std::string row;
  const float* pause = nullptr;
  int calls = 0;
  // Takes the place of the computer's rules: it records what the fighter hands over and then asks
  // for U, so the answer shows that the moves passed are his own.
  SetComputerOpponent([&](Player&, const ComputerMoves& moves) {
    row = moves.fighter;
    pause = moves.pause;
    ++calls;
    moves.skill_u();
  });
  Cavin& c = b.Alone();
  c.ai = true;
  b.world.Frame();
  EXPECT_EQ(row, "Cavin");
  // The address is compared, not the value: the rules must get his own pause field, so that a
  // change to it is seen.
  EXPECT_EQ(pause, &c.mt);
  EXPECT_TRUE(b.FramesUntil(c, "Ca_u1", 5)) << "its U is his own first beat";
  // In a time stop the computer does nothing at all.
  const int before = calls;
  // The count is taken first and one frame is run, so a single call during the stop would show.
  system::timestop = 1;
  b.world.Frame();
  EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace game
