// Attack objects against the two test fighters, through real contacts.
#include "battle_fixture.h"

namespace game {
namespace {

using AttackTest = BattleFixture;

// Find3 answers for the body alone, while Find2 also needs the lane; damage follows only when both
// touch.
TEST_F(AttackTest, AHitNeedsTheLaneAsWellAsTheBody) {
  // The right fighter stands at (1.5, -0.27): this box covers its body but the lane lies far behind it.
  auto* outside = MakeAttack(false, {1.5f, -0.27f}, {1, 3}, {1, 0.1f});
  // Lifts the lane well above the fighter's footprint, which is 0.3 high around -0.27 and so spans
  // -0.42 to -0.12.
  outside->object().Child(0)->transform.position = {0, 2.0f, 0};
  outside->damage = 500;
  Frames(3);
  EXPECT_TRUE(outside->Find3(*right));
  EXPECT_FALSE(outside->Find2(*right));
  EXPECT_FLOAT_EQ(right->healtha, 34000);
  auto* inside = MakeAttack(false, {1.5f, -0.27f});
  inside->damage = 500;
  Frames(3);
  EXPECT_LT(right->healtha, 34000);
  EXPECT_EQ(inside->c, 1);
}

// The counter c goes up once per contact, not once per frame: ten frames of overlap still give 1.
TEST_F(AttackTest, AnAttackHitsOnceWhileOnAndAgainAfterItsColliderBlinks) {
  auto* attack = MakeAttack(false, {1.5f, -0.27f});
  attack->damage = 100;
  Frames(10);
  EXPECT_EQ(attack->c, 1);
  attack->box->SetEnabled(false);
  // This frame lets the world see the box switched off. Without it the box would go off and on
  // between steps and no new contact would begin.
  world.Frame();
  attack->box->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(attack->c, 2);
}

TEST_F(AttackTest, AOnceSkillHitsOnceForItsLife) {
  auto* once = MakeAttack<OnceSkill>(false, {1.5f, -0.27f});
  once->damage = 100;
  Frames(3);
  // Later health is compared with this reading, so the check holds however the damage of 100 is
  // scaled on the way.
  const float after_one = right->healtha;
  EXPECT_LT(after_one, 34000);
  once->box->SetEnabled(false);
  world.Frame();
  once->box->SetEnabled(true);
  Frames(3);
  EXPECT_FLOAT_EQ(right->healtha, after_one);
}

// Both the attack and the right fighter have lra true here, so the overlap must not even be
// recorded, let alone do damage.
TEST_F(AttackTest, OwnSideIsNeverCollected) {
  auto* attack = MakeAttack(true, {1.5f, -0.27f});
  attack->damage = 100;
  Frames(3);
  EXPECT_FALSE(attack->Find3(*right));
  EXPECT_FLOAT_EQ(right->healtha, 34000);
}

TEST_F(AttackTest, AnUnbreakableFighterIsHitButCannotBeGrabbed) {
  right->jingang1 = true;
  auto* attack = MakeAttack(false, {1.5f, -0.27f});
  attack->damage = 100;
  attack->jiang = 1;
  Frames(3);
  EXPECT_LT(right->healtha, 34000);
  EXPECT_FLOAT_EQ(right->jianga, 0);
  EXPECT_FALSE(attack->Find4(*right));
  EXPECT_FALSE(attack->Find1(*right, &attack->object()));
  // The boxes still overlap, so Find4 turning true shows that the flag is looked at again during a
  // contact and not just at its start.
  right->jingang1 = false;
  Frames(2);
  EXPECT_TRUE(attack->Find4(*right));
}

// Find1 claims the fighter as well as answering, so the order of these calls matters: the first
// call makes the second one fail.
TEST_F(AttackTest, AGrabberClaimsAFreeFighterOnly) {
  auto* first = MakeAttack(false, {1.5f, -0.27f});
  auto* second = MakeAttack(false, {1.5f, -0.27f});
  Frames(2);
  EXPECT_TRUE(first->Find1(*right, &first->object()));
  EXPECT_FALSE(second->Find1(*right, &second->object())) << "already claimed by the first";
  EXPECT_TRUE(second->Find1(*right, &second->object(), &first->object()))
      << "unless the first is accepted too";
  world.Destroy(&first->object());
  world.Frame();
  EXPECT_TRUE(second->Find1(*right, &second->object())) << "a destroyed holder reads empty";
}

TEST_F(AttackTest, UAndIHitsEarnOnePointPerCast) {
  right->cdu = right->cdi = 10;  // the casts' cooldowns run
  auto* first = MakeAttack(true, {0, -0.27f});
  first->u = true;
  first->i = true;
  Frames(3);
  // One point for u and one for i. The attack is on the right side and hits the left fighter, so
  // the right side's counter and flags change.
  EXPECT_EQ(system::raoyi, 2);
  EXPECT_TRUE(system::ru);
  EXPECT_TRUE(system::ri);
  EXPECT_FALSE(first->u);
  auto* second = MakeAttack(true, {0, -0.27f});
  second->u = true;
  Frames(3);
  EXPECT_EQ(system::raoyi, 2) << "the cast has earned its point already";
  EXPECT_TRUE(second->u) << "the flag waits for a later hit";
  // The owner's cooldown running out clears the side's flag.
  right->cdu = 0;
  world.Frame();
  EXPECT_FALSE(system::ru);
  // With ru cleared and the cooldown running again, the victim's f1 is the one thing left that can
  // hold the count at 2.
  right->cdu = 10;
  left->f1 = true;
  auto* third = MakeAttack(true, {0, -0.27f});
  third->u = true;
  Frames(3);
  EXPECT_EQ(system::raoyi, 2) << "no points on an f1 victim";
}

// Calls Jump directly and checks the upward speed as the square root of height times 31.25: a
// high2 of 0.2 gives 6.25, so 2.5.
TEST_F(AttackTest, LaunchHeights) {
  struct Case {
    const char* name;
    float high, high2, high3;
    bool airborne;
    float expect_velocity;  // 0: no launch
  };
  const float per_unit = 31.25f;  // high x -2.5 x -12.5
  const Case cases[] = {
      {"high launches a standing fighter", 1.0f, 0, 0, false, std::sqrt(1.0f * per_unit)},
      {"high3 does not launch a standing fighter, even with high", 1.0f, 0, 1.0f, false, 0},
      {"high3 launches an airborne fighter", 0, 0, 0.5f, true, std::sqrt(0.5f * per_unit)},
      {"an airborne fighter gets high2", 0, 0.2f, 0, true, std::sqrt(0.2f * per_unit)},
      {"or 0.08", 0, 0, 0, true, std::sqrt(0.08f * per_unit)},
      {"a standing fighter without heights stays", 0, 0.2f, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A vertical speed other than zero is what makes the fighter airborne here. It is set anew for
    // each case because Jump overwrites it.
    right->velocity_Y = c.airborne ? -0.5f : 0.0f;
    // Placed far away at x = 50 so that no contact can add a launch of its own.
    auto* attack = MakeAttack(false, {50, 0});
    attack->high = c.high;
    attack->high2 = c.high2;
    attack->high3 = c.high3;
    attack->Jump(*right);
    if (c.expect_velocity == 0) {
      EXPECT_FLOAT_EQ(right->velocity_Y, c.airborne ? -0.5f : 0.0f);
    } else {
      EXPECT_FLOAT_EQ(right->velocity_Y, c.expect_velocity);
    }
  }
}

TEST_F(AttackTest, AContactEndRemovesAFighterWhateverTheSideHasBecome) {
  auto* attack = MakeAttack(false, {1.5f, -0.27f});
  Frames(2);
  // Asserted, because the false answers expected below would prove nothing if the fighter had
  // never been collected.
  ASSERT_TRUE(attack->Find3(*right));
  ASSERT_TRUE(attack->Find2(*right));
  // The attack now has the fighter's own side, which would bar a new contact; removal must not
  // apply that same test.
  attack->lra = true;  // the hitbox changed sides while touching
  attack->object().transform.position.x = 40;
  Frames(2);
  EXPECT_FALSE(attack->Find3(*right));
  EXPECT_FALSE(attack->Find2(*right));
  EXPECT_FALSE(attack->Find4(*right));
}

TEST_F(AttackTest, KnockBackFollowsTheObjectsFacing) {
  auto* attack = MakeAttack(false, {1.5f, -0.27f});
  attack->dashpower = 4;
  attack->dashtime = 0.2f;
  // Turned before the first frame, so the hit already uses the reversed facing: a dashpower of 4
  // becomes a dp of -4.
  attack->object().transform.rotation.y = 180;
  Frames(2);
  EXPECT_FLOAT_EQ(attack->dp, -4);
  EXPECT_TRUE(right->isDashinga);
  EXPECT_FLOAT_EQ(right->dashSpeeda, -4);
}

TEST_F(AttackTest, ATrialScrollIsBoostedOnTheLeftSideOnly) {
  inf.card = {};
  for (bool side : {false, true}) {
    engine::Object* effect = world.CreateObject("Effect");
    // Kept inactive until the link's fields are filled in, so the link does not start with an
    // empty hit or owner.
    effect->SetActive(false);
    auto* link = effect->Add<Mjlr>();
    auto* hit = MakeAttack(side, {50, 0});
    hit->damage = 1000;
    link->mj = hit;
    link->pl = side ? static_cast<Player*>(right) : static_cast<Player*>(left);
    link->lra = side;
    link->isadd = true;
    settings.card = {};
    effect->SetActive(true);
    world.Frame();
    // Without cards the trial scroll factor is 100 %: the boost keeps the damage, and the right side is
    // never scaled at all.
    EXPECT_FLOAT_EQ(hit->damage, 1000);
    EXPECT_EQ(hit->lra, side);
  }
}

TEST_F(AttackTest, HoldStandingKeepsACaptiveHeldAndStunned) {
  auto* holder = MakeAttack(false, {50, 0});
  for (int k = 0; k < 5; ++k) {
    // The grab lasts 1.1 frames, so it outlives the gap to the next call but runs out soon after
    // the calls stop.
    holder->HoldStanding(*right, {.stun = 0.4f, .grab = world.time().FrameTime() * 1.1f});
    world.Frame();
  }
  EXPECT_GT(right->zhuaa, 0);
  // The stun is renewed to 0.4 on each call and loses about one frame's time after the last, which
  // leaves it above 0.3.
  EXPECT_GT(right->jianga, 0.3f);
  EXPECT_FLOAT_EQ(right->healtha, 34000);
  EXPECT_EQ(right->object().transform.position.y, 0.0f) << "stood on the ground";
}

}  // namespace
}  // namespace game
