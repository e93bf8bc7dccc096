// Brann as the game builds her: the real template, animation set and records, in a small battle.
#include "fighters/brann/brann.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "fighters/fighter_battle.h"
#include "fighters/shared/catch_hitbox.h"

namespace game {
namespace {

// Puts two copies of her in a small world with a battle camera and runs both to their stance, so a
// test starts after the entrances. The tests press keys or call a move's event method directly,
// step the world frame by frame, then read the fighters' fields, the camera parts and the shared
// battle state. Loops that wait for something carry a frame limit, so a move that doesn't come
// ends in a failed check and not in a hang.
struct Battle : FighterBattle<Brann> {
  Battle() : FighterBattle<Brann>("Brann") {
    // The battle camera that her sky scenes take and give back.
    engine::Object* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform.position = {0.3f, 2.13f, -100};
    camera->Add<engine::Camera>();
    follow = camera->Add<CameraFollow>();
    zoom = camera->Add<CameraZoom>();
    // The entrance has to be over before a key is pressed; 90 frames is the same limit the
    // entrance test gives it.
    FramesUntil(*left, "Idle", 90);
    FramesUntil(*right, "Idle", 90);
  }
  /// The foe close before her, on the stage.
  void FoeAt(float x) { right->rig->SetPosition({x, -0.27f}); }
  /// Holds O through the frames (the ultimate reads the press, the last blaze the hold).
  void HoldO(int frames) {
    // The key goes down before the frames and up after them, so the hold ends here and later
    // frames see O let go.
    world.input().KeyDown('o');
    Frames(frames);
    world.input().KeyUp('o');
  }
  engine::Object& Camera() { return follow->object(); }
  /// J through the chain's windows up to step `steps`, as a player presses it.
  bool Chain(int steps) {
    // The first press starts step 1, and each pass of the loop waits for one state and presses for
    // the next. Chain(5) presses once and then four times, through Attack_a to Attack_d; five is
    // the limit, as the table has four states. It returns right after the last press, so the
    // caller still has to wait for the state which that press asks for.
    Press('j');
    const char* states[] = {"Attack_a", "Attack_b", "Attack_c", "Attack_d"};
    for (int n = 0; n + 1 < steps; ++n) {
      // A step that never starts ends the chain with false, so the caller's ASSERT stops the test
      // there.
      if (!FramesUntil(*left, states[n], 40)) return false;
      while (left->stateInfo.IsName(states[n]) && left->stateInfo.normalized_time <= 0.6f) world.Frame();
      // Pressed once the step is past 0.6 of its length, or as soon as its state is gone.
      Press('j');
    }
    return true;
  }

  // Both are set in the constructor and belong to the camera object in the world, so they are good
  // as long as the battle is.
  CameraFollow* follow = nullptr;
  CameraZoom* zoom = nullptr;
};

TEST(Brann, TheTemplateCarriesHerObjectsAnchorsAndCatch) {
  Battle b;
  Brann& br = *b.left;
  EXPECT_TRUE(br.a1 && br.a2 && br.a3 && br.a4 && br.a5 && br.a51 && br.a52 && br.shan && br.i1 && br.i2 &&
              br.u1 && br.u2 && br.zu1 && br.zu2 && br.ay1 && br.vk);
  // A mark spawned at an anchor lands in the right place only if the anchor follows her, so each
  // must be a direct child of her body.
  for (engine::Object* anchor : {br.a5w.TryGet(), br.u2w.TryGet(), br.zu1w.TryGet()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &br.object()) << anchor->name << " moves with her body";
  }
  ASSERT_TRUE(br.vka);
  EXPECT_EQ(br.vka->object().parent(), &br.object());
  EXPECT_GT(br.vka->zhua1, 0) << "whom the catch hits, it catches";
  EXPECT_FLOAT_EQ(br.vkw.y, 100) << "the last blaze burns high above the stage";
  EXPECT_EQ(br.skillphoto->osprite.size(), 2u) << "the plain ultimate's icon and the last blaze's";
  // The ultimate's scene: the catch zone at child 1 and hitboxes at the children its event hands her side to.
  const engine::Template* scene = br.ay1.Get();
  ASSERT_NE(scene, nullptr);
  // Spawned far off at x 40, away from the two fighters.
  engine::Object* spawned = b.world.Spawn(*scene, {40, 0, 0}, {0, 0, 0});
  // The highest child read below is 17, so 18 children are needed; ASSERT stops the test before an
  // index could run past the end.
  ASSERT_GE(spawned->ChildCount(), 18u);
  EXPECT_NE(spawned->Child(1)->Get<Brann_ay2>(), nullptr);
  for (std::size_t k : {9, 10, 11, 12, 13, 17}) EXPECT_NE(spawned->Child(k)->Get<Attack>(), nullptr) << k;
  b.world.Destroy(spawned);
  engine::Object* blaze = b.world.Spawn(*br.vk.Get(), {40, 100, 0}, {0, 0, 0});
  ASSERT_GE(blaze->ChildCount(), 3u);
  ASSERT_GE(blaze->Child(2)->ChildCount(), 12u);
  EXPECT_NE(blaze->Child(2)->Child(10)->Get<Attack>(), nullptr) << "the blaze's blow";
  b.world.Destroy(blaze);
}

TEST(Brann, HerEntrancePlaysThroughTheOpeningFreeze) {
  Battle b;  // waits for her stance
  // The base fixture is used directly because Battle's constructor would already have run the
  // entrance out.
  FighterBattle<Brann> fresh("Brann");
  Brann& br = *fresh.left;
  EXPECT_TRUE(br.stateInfo.IsName("Entrance"));
  EXPECT_TRUE(br.scale) << "on unscaled time";
  ASSERT_TRUE(fresh.FramesUntil(br, "Idle", 90));
  fresh.Frames(2);
  EXPECT_FALSE(br.scale) << "back on the battle's time";
  // Long enough to show that she stays in her stance and doesn't fall back into the entrance.
  fresh.Frames(80);
  EXPECT_TRUE(br.stateInfo.IsName("Idle")) << "the entrance plays once";
}

TEST(Brann, HerHealthSetsHerPaceAndTheForgeEatsItWhileSheIsSlow) {
  struct Case {
    const char* what;
    float health;
    bool enhanced;
    float speed;
    bool drains;
  };
  // The line lies at 11500. A second of drain takes 140, so 11641 ends at 11501, still above it,
  // and the drain runs through all 60 frames. 11499 starts below it and must not change.
  const std::vector<Case> cases = {
      {"full health", 34000, false, 5.5f, true},
      {"above the line", 11641, false, 5.5f, true},
      {"below the line", 11499, false, 6.3f, false},
      {"enhanced", 34000, true, 6.3f, false},
  };
  for (const Case& c : cases) {
    Battle b;
    Brann& br = *b.left;
    b.inf->ischaofan = c.enhanced;
    // Set after the battle has settled, so health lost during the entrance doesn't count.
    br.healtha = c.health;
    b.Frames(60);
    EXPECT_FLOAT_EQ(br.Speed, c.speed) << c.what;
    if (c.drains)
      EXPECT_NEAR(br.healtha, c.health - 140, 3) << c.what << ": 140 a second of battle clock";
    else
      EXPECT_FLOAT_EQ(br.healtha, c.health) << c.what;
    // Puts the flag back before the next case builds its battle.
    b.inf->ischaofan = false;
  }
  // Drained down to the line, she quickens and the drain stops there.
  Battle b;
  Brann& br = *b.left;
  // At 140 a second a frame takes about 2.33, so the 20 points above the line last into the ninth
  // frame: 11520 - 21 = 11499. The bounds below allow for that one frame's overshoot and for no
  // more.
  br.healtha = 11520;
  b.Frames(60);
  EXPECT_LT(br.healtha, 11500);
  EXPECT_GT(br.healtha, 11497);
  EXPECT_FLOAT_EQ(br.Speed, 6.3f);
}

TEST(Brann, NoDrainInHitStopOrAfterTheResult) {
  Battle b;
  Brann& br = *b.left;
  br.healtha = 30000;
  // Large enough to outlast the 30 frames that follow.
  br.jianzhen = 10;
  b.Frames(30);
  EXPECT_FLOAT_EQ(br.healtha, 30000) << "hit-stop";
  // Hit-stop is cleared first, so that the result alone has to hold the drain back.
  br.jianzhen = 0;
  system::stop = results::kRightWins;
  b.Frames(30);
  EXPECT_FLOAT_EQ(br.healtha, 30000) << "after the result";
}

TEST(Brann, TheLessHealthTheHarderHerBodyAndTheBlaze) {
  // The damage climbs in a straight line from 410 at 34000 health to 520 at none: at 17000 half is
  // missing, so 410 + 110 / 2 = 465. Health above 34000 counts as 34000, and the enhanced mode
  // gives the top value whatever her health.
  EXPECT_FLOAT_EQ(BodyDamage(34000, false), 410);
  EXPECT_FLOAT_EQ(BodyDamage(40000, false), 410);
  EXPECT_FLOAT_EQ(BodyDamage(17000, false), 465);
  EXPECT_FLOAT_EQ(BodyDamage(0, false), 520);
  EXPECT_FLOAT_EQ(BodyDamage(34000, true), 520);
  // 5500 plus the missing share of 34000 times 12000: at 17000 that is 5500 + 6000 = 11500, and at
  // none 5500 + 12000 = 17500.
  EXPECT_FLOAT_EQ(VoskDamage(17000, false), 11500);
  EXPECT_FLOAT_EQ(VoskDamage(0, false), 17500);
  EXPECT_FLOAT_EQ(VoskDamage(10000, false), 13970) << "8470.6 cut to a whole number, and 5500";
  EXPECT_FLOAT_EQ(VoskDamage(30000, true), 17500);
  // The price: all of it outside the enhanced mode.
  EXPECT_FLOAT_EQ(HealthAfterBlaze(17000, false), 0);
  // In the enhanced mode the blaze takes 20000, but from above 3000 it leaves her at least 1000:
  // 30000 ends at 10000, while 20000 and 3001 both end at 1000. At 3000 the floor no longer helps
  // and she ends at 0.
  EXPECT_FLOAT_EQ(HealthAfterBlaze(30000, true), 10000);
  EXPECT_FLOAT_EQ(HealthAfterBlaze(20000, true), 1000);
  EXPECT_FLOAT_EQ(HealthAfterBlaze(3001, true), 1000);
  EXPECT_FLOAT_EQ(HealthAfterBlaze(3000, true), 0);

  // On the fighter: her frame step writes the body hitbox's damage and the O icon.
  Battle b;
  Brann& br = *b.left;
  // Half a point short of empty, which puts the body damage within 0.002 of its top value of 520.
  br.healtha = 0.5f;
  br.jianzhen = 1;  // keeps her health where it is
  b.world.Frame();
  EXPECT_NEAR(br.object().Child(0)->Get<lr>()->damage, 520, 0.01f);
  EXPECT_EQ(br.skillphoto->onum, 1);
  // One point above the blaze's limit of 17000. The hit-stop set above matters here: a frame of
  // drain, about 2.3, would carry her under the limit and change the icon.
  br.healtha = 17001;
  b.world.Frame();
  EXPECT_EQ(br.skillphoto->onum, 0) << "the last blaze out of reach";
}

TEST(Brann, TheSecondUStageWaitsInAWindowHalfAsLongAsItReads) {
  Battle b;
  Brann& br = *b.left;
  b.Press('u');
  ASSERT_TRUE(b.FramesUntil(br, "Brann_u1", 5));
  // The tolerance of 0.05 is three frames, for the time that runs between the press and the state
  // being seen.
  EXPECT_NEAR(br.cdu, br.ucd + 3.5f, 0.05f) << "the first stage's longer cooldown";
  EXPECT_TRUE(br.ushut);
  ASSERT_TRUE(b.FramesUntil(br, "Idle"));
  b.Press('u');
  ASSERT_TRUE(b.FramesUntil(br, "Brann_u2", 5)) << "inside the window U is the leap";
  EXPECT_EQ(br.cdu1, 0) << "the leap closes the window";
  EXPECT_NEAR(br.cdu, br.ucd, 0.1f) << "and the cooldown starts over at its normal length";

  // Left alone, the window closes after 2.25 s of battle clock; then U waits for the first stage's cooldown.
  Battle c;
  Brann& lone = *c.left;
  c.Press('u');
  // 134 frames are 2.23 s, just short of the 2.25 s at which the window closes, and two more make
  // 2.27 s, just past it.
  c.Frames(134);
  EXPECT_GT(lone.cdu1, 0);
  c.Frames(2);
  EXPECT_EQ(lone.cdu1, 0);
  EXPECT_FALSE(lone.ushut);
  // She has to be back in her stance, so that the cooldown and not the running move is what
  // refuses the press.
  ASSERT_TRUE(c.FramesUntil(lone, "Idle"));
  c.Press('u');
  EXPECT_FALSE(lone.anim->GetBool("Uji")) << "the rush's cooldown still runs";
  EXPECT_FALSE(lone.anim->GetBool("Uji1"));
  // With the cooldown cleared by hand and the window closed, U has to start again at the rush and
  // not at the leap.
  lone.cdu = 0;
  c.Press('u');
  EXPECT_TRUE(c.FramesUntil(lone, "Brann_u1", 5)) << "a first stage again";
}

TEST(Brann, TheRushStopsWhereItHits) {
  Battle b;
  Brann& br = *b.left;
  b.FoeAt(2.5f);
  b.Press('u');
  bool hit = false;
  // Ends in the frame in which the hit shows, so the velocity below is the one at contact. The
  // hitbox is tested first because it isn't there until the rush has spawned it.
  for (int k = 0; k < 40 && !hit; ++k) {
    b.world.Frame();
    hit = br.u1a && br.u1a->c > 0;
  }
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(br.rig->velocity.x, 0) << "halted on contact";
  ASSERT_TRUE(b.FramesUntil(br, "Idle"));
  EXPECT_FALSE(br.u1a) << "the rush's hitbox goes with the rush";
}

TEST(Brann, TheGrabsFollowUpNeedsAHeldFoeAndHoldLeft) {
  Battle b;
  Brann& br = *b.left;
  b.FoeAt(1.5f);
  ASSERT_TRUE(b.Chain(5));
  ASSERT_TRUE(b.FramesUntil(br, "Attack_e", 60));
  Brann_a5* grab = nullptr;
  // The grab is looked up again in each frame, as its object appears partway through step 5, and
  // the loop goes on until it has someone in hand.
  for (int k = 0; k < 30 && !(grab && !engine::Living(grab->p).empty()); ++k) {
    b.world.Frame();
    grab = br.a52a ? br.a52a->GetInChildren<Brann_a5>() : nullptr;
  }
  ASSERT_NE(grab, nullptr);
  ASSERT_FALSE(engine::Living(grab->p).empty()) << "the tongs hold the foe";
  const engine::Vec3 held = grab->object().WorldPosition();
  EXPECT_NEAR(b.right->parentTrans->WorldPosition().x, held.x, 0.01f) << "held at the grab";

  // The follow-up is called directly and not by key, so no frame passes and the hold time stays
  // exactly as written: 0.1 is refused and 0.3 is enough.
  grab->tim = 0.1f;  // not enough hold left
  br.skill = 0;
  br.Iji();
  EXPECT_FALSE(br.anim->GetBool("Iji1"));
  grab->tim = 0.3f;
  br.Iji();
  EXPECT_TRUE(br.anim->GetBool("Iji1"));
  EXPECT_FLOAT_EQ(grab->tim, 0.9f) << "the follow-up holds the foe again";
  EXPECT_FLOAT_EQ(br.cdi, br.icd);
  ASSERT_TRUE(b.FramesUntil(br, "Attack_f", 10));
  // The grab lets go with a throw once its hold runs out.
  for (int k = 0; k < 80 && !b.right->isJump; ++k) b.world.Frame();
  EXPECT_TRUE(b.right->isJump);
}

TEST(Brann, StepFiveFollowsTheLateBiteAndTheFourthStepsWindow) {
  Battle b;
  Brann& br = *b.left;
  b.Press('i');
  ASSERT_TRUE(b.FramesUntil(br, "Brann_i", 5));
  while (br.stateInfo.IsName("Brann_i") && br.stateInfo.normalized_time <= 0.9f) b.world.Frame();
  // The loop above also ends if the bite's state is left early, so this makes sure the press falls
  // inside its last tenth.
  ASSERT_TRUE(br.stateInfo.IsName("Brann_i"));
  b.Press('j');
  EXPECT_TRUE(b.FramesUntil(br, "Attack_e", 10));

  // From step 4 inside its window: step 5 is asked for, and a stale grab follow-up is dropped.
  Battle c;
  Brann& chain = *c.left;
  c.FoeAt(3);
  ASSERT_TRUE(c.Chain(4));
  ASSERT_TRUE(c.FramesUntil(chain, "Attack_d", 40));
  while (chain.stateInfo.normalized_time <= 0.55f) c.world.Frame();
  // Stands for a follow-up asked for earlier and never used; left set, it could send her from step
  // 5 into the grab's second part without a new press.
  chain.anim->SetTrigger("Iji1");
  c.Press('j');
  EXPECT_EQ(chain.hitCount, 5);
  EXPECT_FALSE(chain.anim->GetBool("Iji1"));
}

TEST(Brann, TeleportsToAMarkThatIsGoneDoNothing) {
  Battle b;
  Brann& br = *b.left;
  const engine::Vec2 before = br.rig->position();
  // Both teleports are called with an empty mark, so each has to check its own before moving her.
  br.a5w1.Reset();
  br.A5w2();
  br.u2w1.Reset();
  br.U4();
  b.Frames(2);
  EXPECT_NEAR(br.rig->position().x, before.x, 1e-4f);
  // With a mark, she steps to it and takes its facing.
  engine::Object* mark = b.world.CreateObject("Mark");
  mark->transform.position = {2.0f, -0.5f, 0};
  mark->transform.rotation = {0, 180, 0};
  br.a5w1 = mark;
  br.A5w2();
  // The move is read after two frames, so the new position has reached the body.
  b.Frames(2);
  EXPECT_NEAR(br.rig->position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(br.rig->position().y, -0.5f, 1e-3f);
  EXPECT_FALSE(br.a5w1) << "the mark is used up";
  EXPECT_FLOAT_EQ(br.parentTrans->transform.rotation.y, 180);
}

TEST(Brann, TheUltimateCarriesTheFoeIntoTheSkyAndBack) {
  Battle b;
  Brann& br = *b.left;
  b.FoeAt(1.4f);
  system::laoyi = 4;
  // Taken before the press, since the scene moves the camera, and compared again at the end.
  const engine::Vec3 camera_before = b.Camera().WorldPosition();
  b.Press('o');
  ASSERT_TRUE(b.FramesUntil(br, "Brann_ay", 5));
  const float health = b.right->healtha;
  bool in_sky = false;
  for (int k = 0; k < 80 && !in_sky; ++k) {
    b.world.Frame();
    // The stage lies near y 0 and the sky scene about 100 above it, so 99 tells being carried up
    // from a jump or a knock.
    in_sky = b.right->parentTrans->WorldPosition().y > 99;
  }
  ASSERT_TRUE(in_sky);
  EXPECT_TRUE(b.follow->isg) << "the camera goes up with the foe";
  EXPECT_TRUE(b.zoom->iszoom);
  // 50 lies midway between sky and stage, so the loop ends when the foe is dropped, without
  // depending on the exact heights.
  for (int k = 0; k < 200 && b.right->parentTrans->WorldPosition().y > 50; ++k) b.world.Frame();
  EXPECT_LT(b.right->parentTrans->WorldPosition().y, 1) << "dropped back on the stage";
  EXPECT_LT(b.right->healtha, health - 5000) << "beaten in the sky";
  EXPECT_FALSE(b.follow->isg);
  EXPECT_FALSE(b.zoom->iszoom);
  b.Frames(2);
  // The camera is following the fighters again by now, so it needn't be back on the very spot.
  EXPECT_NEAR(b.Camera().WorldPosition().x, camera_before.x, 0.5f);
}

TEST(Brann, AnUltimateSceneCutShortGivesTheCameraAndTheFoeBack) {
  Battle b;
  Brann& br = *b.left;
  b.FoeAt(1.4f);
  system::laoyi = 4;
  b.Press('o');
  engine::Object* scene = nullptr;
  for (int k = 0; k < 120 && !(scene && b.right->parentTrans->WorldPosition().y > 99); ++k) {
    b.world.Frame();
    // Looked up in each frame, since the scene is spawned partway through the move; the loop ends
    // when it exists and the foe is up in it.
    auto scenes = b.RootsWith<Brann_ay1>();
    scene = scenes.empty() ? nullptr : scenes.front();
  }
  ASSERT_NE(scene, nullptr);
  ASSERT_GT(b.right->parentTrans->WorldPosition().y, 99);
  // Read before the scene is destroyed, because the drop point is its child and goes with it.
  const engine::Vec3 drop = scene->Find("Drop")->WorldPosition();
  b.world.Destroy(scene);
  b.Frames(2);
  EXPECT_LT(b.right->parentTrans->WorldPosition().y, 1);
  EXPECT_NEAR(b.right->parentTrans->WorldPosition().x, drop.x, 0.05f);
  EXPECT_FALSE(b.follow->isg);
  EXPECT_FALSE(b.zoom->iszoom);
  (void)br;
}

/// Plays the last blaze from her ultimate with O held: the foe caught before her.
struct Blaze : Battle {
  // The base constructor has already brought both fighters to their stance. Her health is written
  // last before the key goes down, and O stays held for 30 frames so that the event which reads
  // the hold finds it.
  Blaze(float health) {
    FoeAt(1.4f);
    system::laoyi = 4;
    left->healtha = health;
    HoldO(30);
  }
};

TEST(Brann, HoldingOAtLowHealthTurnsTheUltimateIntoTheLastBlaze) {
  Blaze b(15000);
  Brann& br = *b.left;
  // The 30 held frames may already have brought her into the blaze; if not, she gets 20 more.
  ASSERT_TRUE(br.stateInfo.IsName("Brann_vk") || b.FramesUntil(br, "Brann_vk", 20));
  const float foe_health = b.right->healtha;
  bool in_sky = false;
  for (int k = 0; k < 60 && !in_sky; ++k) {
    b.world.Frame();
    in_sky = b.right->parentTrans->WorldPosition().y > 99;
  }
  ASSERT_TRUE(in_sky) << "the caught foe burns high above the stage";
  EXPECT_GT(system::timestop, 1) << "while the battle stands still";
  EXPECT_TRUE(b.follow->isg);
  for (int k = 0; k < 300 && b.right->parentTrans->WorldPosition().y > 50; ++k) b.world.Frame();
  EXPECT_LT(b.right->parentTrans->WorldPosition().y, 1) << "fallen back beside her";
  // At 15000 health the blaze's damage comes to about 12200 (5500 plus 19000 / 34000 of 12000), so
  // a loss of 11000 can't come from a weaker blow.
  EXPECT_LT(b.right->healtha, foe_health - 11000);
  // The price and the camera's return come after the foe's fall, so they get another second.
  b.Frames(60);
  EXPECT_EQ(br.healtha, 0) << "the price: all her health";
  EXPECT_FALSE(b.follow->isg) << "the camera is home";
  // The catch lets go once the move is over: nothing holds the foe any more.
  EXPECT_FALSE(b.right->zhua);
  EXPECT_TRUE(br.vka->p.Empty());
}

TEST(Brann, TheLastBlazeWantsLowHealthAHumanAndOHeld) {
  struct Case {
    const char* what;
    float health;
    bool computer;
    bool held;
    bool blaze;
  };
  // The first case sits exactly on the limit, which still counts as low. Each of the others breaks
  // one condition and keeps the remaining two.
  const std::vector<Case> cases = {
      {"low health, O held", 17000, false, true, true},
      {"high health", 17100, false, true, false},  // the forge eats 2.3 a frame before the event reads it
      {"O let go", 15000, false, false, false},
      {"the computer", 15000, true, true, false},
  };
  for (const Case& c : cases) {
    Battle b;
    Brann& br = *b.left;
    b.FoeAt(1.4f);
    system::laoyi = 4;
    br.healtha = c.health;
    br.jianzhen = 0;
    if (c.computer) br.ai = true;
    // The computer's ultimate is started by calling the move itself, with O held down as well, so
    // being a computer is the one thing that can refuse the blaze.
    if (c.computer)
      br.Aoyi();
    else
      b.Press('o');
    // A plain press lets O go again, which is what the third case needs; the others hold it down
    // from here.
    if (c.held) b.world.input().KeyDown('o');
    bool blaze = false;
    for (int k = 0; k < 60 && !blaze; ++k) {
      // Written before each frame, so at most one frame's drain is missing when the event reads
      // it: 17100 is then about 17098, still too high.
      br.healtha = c.health;  // the forge's drain aside
      b.world.Frame();
      blaze = br.stateInfo.IsName("Brann_vk");
    }
    b.world.input().KeyUp('o');
    EXPECT_EQ(blaze, c.blaze) << c.what;
  }
}

TEST(Brann, TheBlazeCutShortLetsItsCaptivesFallBack) {
  Blaze b(15000);
  // Waits for the foe to be up in the blaze, so that destroying it has a captive to bring down.
  for (int k = 0; k < 60 && b.right->parentTrans->WorldPosition().y < 99; ++k) b.world.Frame();
  auto blazes = b.RootsWith<Vosk>();
  ASSERT_EQ(blazes.size(), 1u);
  b.world.Destroy(blazes.front());
  b.Frames(2);
  EXPECT_LT(b.right->parentTrans->WorldPosition().y, 1);
  EXPECT_FALSE(b.follow->isg);
}

TEST(Brann, TheCatchLetsGoWhenTheMoveEnds) {
  // A blaze that carries nobody off (its object left out): the catch's claim on the foe must not outlive it.
  Battle b;
  Brann& br = *b.left;
  // Emptied before the move starts, so no blaze is spawned and the catch alone has a claim on the
  // foe.
  br.vk = {};
  b.FoeAt(1.4f);
  system::laoyi = 4;
  br.healtha = 15000;
  b.world.input().KeyDown('o');
  bool claimed = false;
  for (int k = 0; k < 90 && !claimed; ++k) {
    b.world.Frame();
    claimed = b.right->zhua == &br.vka->object();
  }
  // O is let go only after the claim or the frame limit, so the hold is there when the move reads
  // it.
  b.world.input().KeyUp('o');
  ASSERT_TRUE(claimed) << "the catch holds the foe while the move plays";
  for (int k = 0; k < 200 && br.stateInfo.IsName("Brann_vk"); ++k) b.world.Frame();
  ASSERT_FALSE(br.stateInfo.IsName("Brann_vk"));
  // The release is checked one frame after the state has been left, which gives her frame step the
  // chance to see the change.
  b.world.Frame();
  EXPECT_FALSE(b.right->zhua) << "and lets go when it ends";
  EXPECT_TRUE(br.vka->p.Empty());
}

TEST(Brann, SheCarriesHerScrollsPassive) {
  Battle b;
  MijuanInformation scroll;
  scroll.script = engine::Asset<engine::Template>(b.content.FindTemplate("brann_a5"), "brann_a5");
  const engine::Template* source = b.content.FindTemplate("Brann");
  engine::Object* root = b.world.Spawn(*source, {-3, -0.27f, 0}, {0, 0, 0});
  Brann* third = root->Child(0)->Get<Brann>();
  // Set between the spawn and the first frame, so the scroll is in place when she starts up. She
  // is on the root's first child, not on the root.
  third->mijuan = {&scroll, "scroll"};
  b.world.Frame();
  bool passive = false;
  for (std::size_t c = 0; c < third->object().ChildCount(); ++c)
    passive |= third->object().Child(c)->name.starts_with("brann_a5");
  EXPECT_TRUE(passive) << "the scroll's passive is spawned under her";
}

TEST(Brann, TheEnhancedModeShortensHerCooldowns) {
  Battle b;
  // The flag goes up after the fixture's fighters were built, so the left one keeps the normal
  // cooldowns and serves as the measure for the third, which starts up with the flag set.
  b.inf->ischaofan = true;
  const engine::Template* source = b.content.FindTemplate("Brann");
  engine::Object* root = b.world.Spawn(*source, {-3, -0.27f, 0}, {0, 0, 0});
  Brann* third = root->Child(0)->Get<Brann>();
  b.world.Frame();
  EXPECT_FLOAT_EQ(third->ucd, b.left->ucd - 2);
  EXPECT_FLOAT_EQ(third->icd, b.left->icd - 2);
  b.inf->ischaofan = false;
}

TEST(Brann, TheComputerPlaysHerRow) {
  Battle b;
  Brann& br = *b.left;
  br.ai = true;
  b.FoeAt(1.2f);
  bool attacked = false;
  // Four seconds at most. Any attack of the chain, the rush or the bite counts, so the test
  // doesn't depend on which one the rules pick.
  for (int k = 0; k < 240 && !attacked; ++k) {
    b.world.Frame();
    attacked = br.stateInfo.IsTag("a") || br.stateInfo.IsName("Brann_u1") || br.stateInfo.IsName("Brann_i");
  }
  EXPECT_TRUE(attacked) << "the shared rules press her own starters";
}

}  // namespace
}  // namespace game
