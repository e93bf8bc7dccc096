// Lumeth as the game builds the kite-maker: the real template, animation set and records, in a small battle.
// The move list plays the moves by key presses; these are the rules it cannot show.
#include "fighters/lumeth/lumeth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

struct Battle : FighterBattle<Lumeth> {
  /// The right one stands `apart` units ahead of the left one.
  explicit Battle(float apart = 1.3f) : FighterBattle<Lumeth>("Lumeth") { StandApart(apart); }

  /// Lets the left one start a skill as if it stood in its stance.
  void Standing() {
    left->stateInfo.name = "Idle";
    left->stateInfo.tag = "idle";
    left->stateInfo.normalized_time = 0;
    left->skill = 0;
  }
  /// Spawns one of the kite-maker's templates on the left side at a point of the stage.
  engine::Object* SpawnObject(const char* name, engine::Vec3 at) {
    engine::Object* spawned = world.Spawn(*content.FindTemplate(name), at, {0, 0, 0});
    if (auto* attack = spawned->Get<lr>()) attack->lra = false;
    return spawned;
  }
  /// The right one's body, as the grabs see it.
  engine::Vec3 FoeAt() const { return right->parentTrans->WorldPosition(); }
};

TEST(Lumeth, TheChainHasFourOpenWindowsAndEndsOnTheFifthStep) {
  Battle b;
  b.ExpectChain({
      {"Attack_a", 1, 0.5f, 1},
      {"Attack_a", 1, 0.51f, 2},
      {"Attack_a", 1, 0.8f, 1},
      {"Attack_b", 2, 0.79f, 3},
      {"Attack_c", 3, 0.6f, 4},
      {"Attack_c", 3, 0.8f, 3},
      {"Attack_d", 4, 0.6f, 5},
      {"Attack_d", 4, 0.5f, 4},
      {"Attack_e", 5, 0.6f, 5},  // the last step has no window
      {"Attack_c", 2, 0.6f, 2},  // a press that belongs to another step
  });
}

TEST(Lumeth, TheIStagesFollowOneAnotherOnlyInsideTheWindowOnceItHasCounted) {
  Battle b(5);
  Lumeth& l = *b.left;
  b.Standing();
  l.Iji();
  EXPECT_EQ(l.i, 1);
  EXPECT_FLOAT_EQ(l.cdi2, l.i1cd) << "the window opens";
  EXPECT_TRUE(l.ismove) << "the rush is steered";
  EXPECT_FLOAT_EQ(l.cdi, l.icd);
  EXPECT_GE(l.yinti2, 0.15f);

  // The window's first frame: cdi1 has just taken the whole window, so nothing yet.
  b.Standing();
  l.cdi1 = l.i1cd;
  l.Iji();
  EXPECT_EQ(l.i, 1);

  b.Standing();
  l.cdi1 = l.i1cd - 0.02f;
  l.cdi2 = 0.3f;
  l.Iji();
  EXPECT_EQ(l.i, 2) << "stage 2 does not wait for the cooldown";
  EXPECT_FLOAT_EQ(l.cdi2, l.i1cd) << "and opens the window again";

  b.Standing();
  l.cdi1 = 1;
  l.Iji();
  EXPECT_EQ(l.i, 0) << "stage 3 ends the follow-ups";
  EXPECT_FLOAT_EQ(l.cdi2, 0);

  // A window that runs out takes the stage back to 0.
  l.i = 1;
  l.cdi2 = 0.05f;
  b.Frames(6);
  EXPECT_EQ(l.i, 0);
  EXPECT_FLOAT_EQ(l.cdi2, 0);
  EXPECT_FLOAT_EQ(l.cdi1, 0) << "the HUD shows the window";
  b.ExpectNoErrors();
}

TEST(Lumeth, TheWeekendArenaOpensAFiveSecondWindowWithTwoStages) {
  Battle b(5);
  b.inf->ischaofan = true;
  Lumeth& l = *b.Spawn(false, {-3, -0.27f});
  b.Frames(2);
  EXPECT_FLOAT_EQ(l.i1cd, 5);
  l.stateInfo = {};
  l.stateInfo.name = "Idle";
  l.stateInfo.tag = "idle";
  l.skill = 0;
  l.Iji();
  ASSERT_EQ(l.i, 1);
  l.stateInfo.name = "Idle";
  l.stateInfo.tag = "idle";
  l.skill = 0;
  l.cdi1 = 2;
  l.Iji();
  EXPECT_EQ(l.i, 0) << "the second stage ends the chain";
  EXPECT_FLOAT_EQ(l.cdi2, 0);
  b.inf->ischaofan = false;
}

TEST(Lumeth, TheRushTurnsIntoTheSnareOnlyWithTheUCooldownDoneAndPaysIt) {
  for (const float cooldown : {0.0f, 3.0f}) {
    SCOPED_TRACE(cooldown);
    Battle b(5);
    b.Press('i');
    ASSERT_TRUE(b.FramesUntil(*b.left, "Lume_i", 10));
    b.Frames(10);
    ASSERT_TRUE(b.left->ismove);
    b.left->cdu = cooldown;
    b.Press('u');
    if (cooldown == 0) {
      EXPECT_TRUE(b.FramesUntil(*b.left, "Zuhe1", 5));
      EXPECT_NEAR(b.left->cdu, b.left->ucd, 0.1f) << "the combo costs the U cooldown";
      EXPECT_EQ(b.left->i, 0) << "and closes the follow-up window";
      EXPECT_FLOAT_EQ(b.left->cdi2, 0);
    } else {
      b.Frames(3);
      EXPECT_TRUE(b.left->stateInfo.IsName("Lume_i")) << "no combo while U cools down";
    }
    b.ExpectNoErrors();
  }
}

TEST(Lumeth, TheLashesTurnIntoTheSnareWhileAnIStageRunsOrTheICooldownIsDone) {
  struct Case {
    int stage;
    float cooldown;
    bool combo;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 4, true}, Case{0, 4, false}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " cooldown " << c.cooldown);
    Battle b(5);
    b.Press('u');
    ASSERT_TRUE(b.FramesUntil(*b.left, "Lume_u", 5));
    b.left->i = c.stage;
    b.left->cdi2 = c.stage ? 1.0f : 0.0f;
    b.left->cdi = c.cooldown;
    b.Press('i');
    b.Frames(2);
    EXPECT_EQ(b.left->stateInfo.IsName("Zuhe1"), c.combo);
    if (c.combo) {
      EXPECT_NEAR(b.left->cdi, b.left->icd, 0.1f) << "the combo costs the I cooldown";
    }
  }
}

TEST(Lumeth, ThePushedStickTurnsTheKiteMakerAwayAndTheLeapGoesToTheMark) {
  Battle b(5);
  Lumeth& l = *b.left;
  b.keys.a1 = 'a', b.keys.d1 = 'd';
  b.world.Frame();  // the axes take the keys
  l.zhuan2 = true;
  b.world.input().KeyDown('d');
  b.world.Frame();
  b.world.input().KeyUp('d');
  EXPECT_NEAR(l.parentTrans->transform.rotation.y, 180, 0.01f) << "pushed right, facing left";
  EXPECT_FALSE(l.zhuan2) << "only while the mark is placed";
  l.parentTrans->transform.rotation.y = 0;
  b.world.Frame();

  const float x = l.parentTrans->WorldPosition().x;
  l.i3zhuan1();
  ASSERT_TRUE(l.i3w);
  const engine::Vec3 mark = l.i3w->WorldPosition();
  EXPECT_NEAR(mark.x - x, 2.2f, 0.05f) << "ahead of the kite-maker";
  l.i3zhuan3();
  EXPECT_NEAR(l.parentTrans->WorldPosition().x, mark.x, 0.01f);
  EXPECT_FALSE(l.i3w) << "the mark is used up";
  b.world.Frame();
  b.ExpectNoErrors();
}

TEST(Lumeth, TheLeapLandsBetweenTheStagesWalls) {
  Battle b(5);
  Lumeth& l = *b.left;
  l.rig->SetPosition({6.6f, -0.27f});  // near the right wall, facing it
  b.world.Frame();
  l.i3zhuan1();
  ASSERT_TRUE(l.i3w);
  EXPECT_GT(l.i3w->WorldPosition().x, 7.0f) << "the mark lies past the wall";
  l.i3zhuan3();
  EXPECT_NEAR(l.parentTrans->WorldPosition().x, 7.0f, 1e-4f);
  b.world.Frame();
  EXPECT_LE(l.parentTrans->WorldPosition().x, 7.0f + 1e-3f);
  b.ExpectNoErrors();
}

// The leap and the dart when what they aim at is gone (a hit took the mark away, the kite went on its own).
TEST(Lumeth, TheLeapAndTheDartDoNothingWhenTheirMarkIsGone) {
  Battle b(5);
  Lumeth& l = *b.left;
  const engine::Vec3 at = l.parentTrans->WorldPosition();
  l.i3zhuan3();
  EXPECT_NEAR(l.parentTrans->WorldPosition().x, at.x, 1e-4f);
  l.i3zhuan1();
  ASSERT_TRUE(l.i3w);
  b.world.Destroy(l.i3w.TryGet());
  b.world.Frame();
  l.i3zhuan3();
  EXPECT_NEAR(l.parentTrans->WorldPosition().x, at.x, 1e-4f) << "no leap to a mark that has gone";

  l.Iji5();
  ASSERT_TRUE(l.itrans);
  b.world.Destroy(l.itrans->parent());
  b.world.Frame();
  l.Iji6();  // the dart has no target now: it bursts where it was let fly
  b.world.Frame();
  EXPECT_FALSE(b.RootsWith<Lume_ic>().empty());
  for (engine::Object* dart : b.RootsWith<Lume_ic>()) EXPECT_EQ(dart->Get<Lume_ic>()->c, 1);
  b.ExpectNoErrors();
}

TEST(Lumeth, TheThrownDartKeepsItsThrowersSide) {
  Battle b(5);
  b.right->Iji6();
  b.world.Frame();
  const auto darts = b.RootsWith<Lume_ic>();
  ASSERT_EQ(darts.size(), 1u);
  EXPECT_TRUE(darts[0]->Get<Lume_ic>()->lra)
      << "the right side's, once its thrown group has handed its side on";
  EXPECT_EQ(darts[0]->tag, "tuoshou");
}

TEST(Lumeth, ADartWithoutATargetBurstsOnceWhereItWasSpawnedAndFliesOn) {
  Battle b(5);
  engine::Object* dart = b.SpawnObject("lumeth_i3", {0, 1.2f, 0});
  b.world.Frame();
  auto* d = dart->Get<Lume_ic>();
  EXPECT_EQ(d->c, 1);
  int bursts = 0;
  for (engine::Object* root : b.world.Roots()) bursts += root->name == "lumeth_burst(Clone)";
  EXPECT_EQ(bursts, 1);
  const float x = dart->WorldPosition().x;
  b.world.Frame();
  EXPECT_LT(dart->WorldPosition().x, x) << "on towards x -10000";
  b.Frames(5);
  bursts = 0;
  for (engine::Object* root : b.world.Roots())
    bursts += root->name == "lumeth_burst(Clone)" && !root->PendingDestroy();
  EXPECT_LE(bursts, 1) << "no second burst";
}

TEST(Lumeth, TheLashesKnockBackByStage) {
  struct Case {
    int stage;
    float time, speed_factor;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, -1, 1}, Case{2, 0.4f, 5}}) {
    SCOPED_TRACE(c.stage);
    Battle b(1.4f);
    engine::Object* lashes = b.SpawnObject("lumeth_u", b.left->parentTrans->WorldPosition());
    auto* u = lashes->Get<Lume_u>();
    u->b = c.stage;
    const float health = b.right->healtha;
    b.Frames(2);
    ASSERT_LT(b.right->healtha, health) << "the first lash's box is on";
    const float dash = c.time < 0 ? u->dashtime : c.time;
    EXPECT_NEAR(b.right->dashSpeeda, u->dp * c.speed_factor, 1e-4f);
    if (c.stage != 1) {
      EXPECT_LE(b.right->dashTimeLefta, dash);
    }
  }
}

// The combo grab stuns its catch for 1000 s, which only the hold itself may keep: a catch that another
// grabber holds keeps at most a second of it, and so does a catch the grab lets go when it ends.
TEST(Lumeth, TheSnaresLongStunDoesNotOutliveItsHold) {
  struct Case {
    bool claimed_elsewhere;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.claimed_elsewhere ? "claimed by another grabber" : "held");
    Battle b(1.0f);
    engine::Object* other = b.world.CreateObject("Other grab");
    if (c.claimed_elsewhere) b.right->zhua = other;
    // The snare as the "Zuhe1" event makes it out of the rush hitbox, on its own so that the test holds it.
    engine::Vec3 at = b.left->parentTrans->WorldPosition();
    at.x += 0.2f;
    engine::Object* snare = b.SpawnObject("lumeth_i1", at);
    auto* grab = snare->Get<Lume_ia>();
    grab->ty = 1, grab->type = 2, grab->zhua1 = 1.5f;
    engine::Ref<engine::Object> held(snare);
    const float health = b.right->healtha;
    for (int k = 0; k < 3; ++k) b.world.Frame();
    ASSERT_LT(b.right->healtha, health) << "the snare caught the foe";
    if (c.claimed_elsewhere) {
      EXPECT_LE(b.right->jianga, 1.0f) << "not frozen by a grab that does not hold it";
      EXPECT_FALSE(grab->iszhua);
    } else {
      EXPECT_TRUE(grab->iszhua);
      EXPECT_TRUE(b.right->zhua.TryGet() == held.TryGet());
    }
    b.world.Destroy(held.TryGet());
    b.world.Frame();
    EXPECT_LE(b.right->jianga, 1.0f + 1e-4f) << "no more than a second once the grab has gone";
    if (!c.claimed_elsewhere) {
      EXPECT_FALSE(b.right->zhua) << "and its claim is let go";
    }
    b.ExpectNoErrors();
  }
}

TEST(Lumeth, TheSnareEventMakesTheRushHitboxAGrabWithItsPointFlags) {
  struct Case {
    bool enhanced, from_u;
    bool u, i;
  };
  for (const Case& c :
       {Case{false, false, true, true}, Case{true, false, false, true}, Case{true, true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "enhanced " << c.enhanced << ", from U " << c.from_u);
    Battle b(5);
    b.inf->ischaofan = c.enhanced;
    b.left->iu = c.from_u;
    b.left->Iji4();  // an older rush hitbox, which the snare replaces
    engine::Ref<engine::Object> older(b.left->i1.TryGet());
    b.left->Zuhe1();
    ASSERT_TRUE(b.left->i1);
    auto* grab = b.left->i1->Get<Lume_ia>();
    EXPECT_EQ(grab->ty, 1);
    EXPECT_EQ(grab->type, 2);
    EXPECT_FLOAT_EQ(grab->zhua1, 1.5f);
    EXPECT_EQ(grab->u, c.u);
    EXPECT_EQ(grab->i, c.i);
    EXPECT_EQ(b.left->i1->parent(), b.left->ijiwhere1.TryGet());
    b.world.Frame();
    EXPECT_FALSE(older);
    b.inf->ischaofan = false;
  }
}

TEST(Lumeth, ThePlainRushClaimsItsVictimButPinsItNotAndLetsGoWhenTheMoveEnds) {
  Battle b(5);
  Lumeth& l = *b.left;
  b.Press('i');
  ASSERT_TRUE(b.FramesUntil(l, "Lume_i", 10));
  b.Frames(9);
  ASSERT_TRUE(l.i1);
  auto* rush = l.i1->Get<Lume_ia>();
  EXPECT_EQ(rush->ty, 0);
  b.StandApart(0.9f);  // the foe under the gliding kite
  const engine::Vec3 pin = rush->tra->WorldPosition();
  b.Frames(3);
  EXPECT_TRUE(b.right->zhua.TryGet() == l.i1.TryGet()) << "claimed";
  EXPECT_FALSE(rush->iszhua);
  EXPECT_GT(std::fabs(b.FoeAt().x - pin.x), 0.01f) << "not pinned";
  EXPECT_TRUE(b.FramesUntil(l, "Idle", 160));
  EXPECT_FALSE(l.i1);
  EXPECT_FALSE(b.right->zhua) << "the claim ends with the move";
  b.ExpectNoErrors();
}

TEST(Lumeth, TheGreatKiteFreezesNothingSeizesAndLaunchesOnce) {
  Battle b(1.6f);
  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_EQ(system::timestop, 0) << "a stop of no length";
  EXPECT_GE(b.left->jingang2, 0.14f);
  Lume_aoyi* hold = nullptr;
  for (int k = 0; k < 40 && !hold; ++k) {
    b.world.Frame();
    for (engine::Object* root : b.RootsWith<Lume_aoyi1>()) hold = root->Child(0)->Get<Lume_aoyi>();
  }
  ASSERT_NE(hold, nullptr);
  EXPECT_FALSE(hold->lra) << "child 0 takes the side";
  int launches = 0;
  int last_b = 0;
  for (int k = 0; k < 90 && hold; ++k) {
    b.world.Frame();
    if (hold->b != last_b) ++launches;
    last_b = hold->b;
    if (hold->zh) {
      EXPECT_FALSE(hold->p.empty());
    }
  }
  EXPECT_EQ(launches, 1);
  b.Frames(60);
  EXPECT_TRUE(b.right->stateInfo.IsName("Fly") || b.right->stateInfo.IsName("Dao") ||
              b.right->stateInfo.IsName("Getup"));
  b.ExpectNoErrors();
}

// The great kite taken away while it holds its catch still lets the catch go with the launch it was due.
TEST(Lumeth, AGreatKiteCutShortLetsItsCatchGo) {
  Battle b(1.6f);
  engine::Vec3 at = b.left->parentTrans->WorldPosition();
  at.x += 0.4f;
  engine::Object* kite = b.SpawnObject("lumeth_aoyi", at);
  auto* hold = kite->Child(0)->Get<Lume_aoyi>();
  for (int k = 0; k < 20 && hold->p.empty(); ++k) b.world.Frame();
  ASSERT_FALSE(hold->p.empty());
  ASSERT_EQ(hold->b, 0) << "still holding";
  b.world.Destroy(kite);
  b.world.Frame();
  EXPECT_FALSE(b.right->zhua);
  EXPECT_GT(b.right->velocity_Y, 0) << "launched";
  b.ExpectNoErrors();
}

TEST(Lumeth, TheComputerPlaysItsRowWithTheStageTurnAndComboHooks) {
  Battle b;
  const int* stage = nullptr;
  int* turned = nullptr;
  std::function<void()> combo;
  SetComputerOpponent([&](Player&, const ComputerMoves& moves) {
    stage = moves.stage;
    turned = moves.turned;
    combo = moves.combo;
  });
  b.left->ai = true;
  b.world.Frame();
  EXPECT_EQ(stage, &b.left->i);
  EXPECT_EQ(turned, &b.left->at);
  ASSERT_TRUE(combo);
  SetComputerOpponent({});
  b.left->ai = false;
  b.ExpectComputerRow("Lumeth", "Lume_u");
  // The computer's combo start from the lashes: the snare, the I cooldown paid, the window closed.
  b.left->i = 1;
  b.left->cdi2 = 1;
  b.left->cdi = 0;
  SetComputerOpponent({});
  b.left->ai = false;
  combo();
  b.Frames(2);
  EXPECT_TRUE(b.left->stateInfo.IsName("Zuhe1"));
  EXPECT_EQ(b.left->i, 0);
  EXPECT_NEAR(b.left->cdi, b.left->icd, 0.1f);
  EXPECT_FALSE(b.left->iszu);
}

}  // namespace
}  // namespace game
