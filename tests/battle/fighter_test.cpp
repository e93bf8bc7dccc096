// The fighter base in motion and in action: tracking, jumps, dashes, the chain step, escape and skills.
#include "battle_fixture.h"

namespace game {
namespace {

using FighterTest = BattleFixture;

TEST_F(FighterTest, OpponentTrackingMeasuresAlongTheFacing) {
  // The left fighter faces right at x 0.
  struct Case {
    float foe_x;
    float expect_mx;
  };
  // The values sit on both sides of the limit: at -0.49 the signed distance is still reported,
  // while -0.5 itself already counts as behind. From there on the distance no longer matters, as
  // -3 gives the same constant.
  const Case cases[] = {{1.5f, 1.5f}, {-0.49f, -0.49f}, {-0.5f, Player::kBehind}, {-3, Player::kBehind}};
  for (const Case& c : cases) {
    right->parentTrans->transform.position.x = c.foe_x;
    right->parentTrans->transform.position.y = 0.5f;
    world.Frame();
    EXPECT_FLOAT_EQ(left->mx, c.expect_mx) << "foe at " << c.foe_x;
    EXPECT_FLOAT_EQ(left->my, 0.77f);
  }
  // Facing left the sign turns.
  right->parentTrans->transform.position.x = -2;
  // Turned about, the fighter has the foe at x -2 in front of it, so the distance comes out as
  // plus 2.
  left->parentTrans->transform.rotation.y = 180;
  world.Frame();
  EXPECT_FLOAT_EQ(left->mx, 2);
  EXPECT_TRUE(left->right);
  EXPECT_FALSE(left->up);
}

TEST_F(FighterTest, AJumpRisesByAQuarterMoreThanItsHeightAndLandsWithASnap) {
  left->ReadyJump(1, 0, nullptr);
  EXPECT_TRUE(left->isJump);
  float top = 0;
  // At least two frames run whatever isJump says, and 120 is the limit, so a jump that never lands
  // fails at the checks below instead of hanging the test.
  for (int k = 0; k < 120 && (k < 2 || left->isJump); ++k) {
    world.Frame();
    top = std::max(top, left->object().transform.position.y);
  }
  // The launch speed for height 1 is sqrt(31.25), as the next test checks. A rise of 1.25 then
  // fits a fall of 12.5 per second squared, since 31.25 / (2 x 12.5) = 1.25. The margin of 0.08
  // allows for the peak falling between frames.
  EXPECT_NEAR(top, 1.25f, 0.08f);
  EXPECT_FALSE(left->isJump);
  EXPECT_EQ(left->object().transform.position.y, 0.0f);
  // A body less than 0.05 above the root and falling stops on that step.
  left->object().transform.position.y = 0.04f;
  // At this speed one frame covers only about 0.02, which would leave the body near 0.02 above the
  // root. Reaching exactly 0 therefore needs the snap.
  left->velocity_Y = -1;
  left->isJump = true;
  world.Frame();
  EXPECT_EQ(left->object().transform.position.y, 0.0f);
  EXPECT_EQ(left->velocity_Y, 0.0f);
  EXPECT_FALSE(left->isJump);
}

TEST_F(FighterTest, LaunchesRespectArmourStealthAndComboProtection) {
  right->batib2 = 1;
  auto* plain = MakeAttack(false, {50, 0});
  right->ReadyJump(1, 0, plain);
  EXPECT_FALSE(right->isJump) << "super armour";
  // A value above zero here is what makes the same attack count as a grab.
  plain->zhua1 = 0.1f;
  right->ReadyJump(1, 0, plain);
  EXPECT_TRUE(right->isJump) << "a grab launches through armour";
  right->batib2 = 0;
  right->isJump = false;
  right->velocity_Y = 0;
  // Set by hand and used with no frame in between, because a frame works this factor out again
  // from baohu.
  right->baohu2 = 0.48f;
  right->ReadyJump(1, 0, nullptr);
  // The factor scales the height, not the speed: sqrt(31.25 x 0.48) is about 3.87, against 5.59
  // without it.
  EXPECT_FLOAT_EQ(right->velocity_Y, std::sqrt(31.25f * 0.48f));
  // The fighter is still in the jump from the call above, so this also shows that a new launch
  // replaces the speed instead of adding to it.
  right->ReadyJump(1, 2, nullptr);
  EXPECT_FLOAT_EQ(right->velocity_Y, std::sqrt(31.25f)) << "kind 2 skips the launch factor";
}

TEST_F(FighterTest, AKnockBackIsNotCutByStop) {
  right->jianga = 1;  // hurt, so that walking does not steer the body
  Frames(2);
  ASSERT_TRUE(right->stateInfo.IsTag("j"));
  // Two pushes run side by side: this one is counted in dashTimeLefta, and the fighter's own dash,
  // set up by the next two calls, in dashTimeLeft. Stop clears only the second.
  right->ReadyToDash3(0.5f, 3, nullptr);
  right->ReadyToDash2(0.5f);
  right->ReadyToDash1(6);
  world.Frame();
  right->Stop();
  EXPECT_EQ(right->dashTimeLeft, 0.0f);
  EXPECT_GT(right->dashTimeLefta, 0.0f);
  // Read after Stop, so that whatever movement follows can come from the knock-back alone.
  const float x = right->parentTrans->transform.position.x;
  world.Frame();
  EXPECT_GT(right->parentTrans->transform.position.x, x) << "still pushed";
  // Read as a distance of 0.5 at speed 3, the push lasts about 0.17 s, or ten frames, so twenty
  // more are enough for it to end.
  Frames(20);
  EXPECT_FALSE(right->isDashinga);
  EXPECT_EQ(right->rig->velocity.x, 0.0f);
}

TEST_F(FighterTest, KnockBackSparesArmourHoldsAndStealthAgainstKindOne) {
  auto* kind_one = MakeAttack(false, {50, 0});
  kind_one->kind = 1;
  right->yinti1 = true;
  right->ReadyToDash3(0.5f, 3, kind_one);
  EXPECT_FALSE(right->isDashinga);
  // The first guard is taken away and the next call passes no attack, so only the hold set below
  // can stop the push.
  right->yinti1 = false;
  right->zhua = &kind_one->object();
  right->ReadyToDash3(0.5f, 3, nullptr);
  EXPECT_FALSE(right->isDashinga);
}

TEST_F(FighterTest, SecondInvincibilityTurnsTheRootBoxOffAndTheSpriteHalfClear) {
  auto* renderer = left->object().Add<engine::SpriteRenderer>();
  left->sprite = renderer;
  left->Invincible2 = 1;
  world.Frame();
  EXPECT_FALSE(left->parentBox->enabled());
  EXPECT_EQ(renderer->color, engine::Color::Bytes(255, 255, 255, 120));
  // The frame derives box and colour from the timer both ways, so clearing the timer is enough to
  // bring them back.
  left->Invincible2 = 0;
  world.Frame();
  EXPECT_TRUE(left->parentBox->enabled());
  EXPECT_EQ(renderer->color, engine::Color::Bytes(255, 255, 255, 255));
}

TEST_F(FighterTest, WalkingFollowsTheAxesAndStopsAfterTheResult) {
  world.input().KeyDown('d');
  Frames(3);
  EXPECT_GT(left->parentTrans->transform.position.x, 0);
  EXPECT_GT(left->anim->GetFloat("Running"), 0);
  // The key is still held down, so the standstill in the next frames is due to the result and not
  // to missing input.
  system::stop = results::kRightWins;
  Frames(2);
  EXPECT_EQ(left->rig->velocity.x, 0.0f);
  EXPECT_EQ(left->anim->GetFloat("Running"), 0.0f);
}

TEST_F(FighterTest, ALongPressReportsOnReleaseOrOnceReached) {
  std::vector<float> reports;
  // The press is polled once in each tick, so the index in reports is the frame number since the
  // last clear.
  left->on_tick = [&](TestFighter& f) { reports.push_back(f.InputUlong(false, 0.5f)); };
  auto& input = world.input();
  input.KeyDown('u');
  Frames(2);
  input.KeyUp('u');
  Frames(2);
  // Two frames held give 2/60 s, far below the length of 0.5, so the time is reported once on
  // release and the frame after is back to 0.
  EXPECT_EQ(reports, (std::vector<float>{0, 0, 2.0f / 60.0f, 0}))
      << "the held time, on the release frame only";
  reports.clear();
  input.KeyDown('u');
  // At 60 frames a second the length of 0.5 s is reached after about 30 frames: entry 20 lies
  // before that, entries 35 and 39 after it. Those two are equal, so the reported time stops
  // growing once the length is reached.
  Frames(40);
  EXPECT_EQ(reports[20], 0.0f);
  EXPECT_GE(reports[35], 0.5f) << "held past the length: every frame";
  EXPECT_EQ(reports[35], reports[39]);
  system::timestop = 1;
  EXPECT_EQ(left->InputUlong(false, 0.5f), 0.0f) << "nothing during a time stop";
}

TEST_F(FighterTest, TheChainStepStartsNewStepsAndEndsOnARepeat) {
  left->hitCount = 1;
  left->GoToNextAttackAction(0);
  EXPECT_EQ(left->hitCount2, 1);
  EXPECT_FLOAT_EQ(left->skill, 0.1f);
  EXPECT_FLOAT_EQ(left->turntime, 0.06f);
  world.Frame();
  EXPECT_EQ(left->anim->state().name, "Attack_a");
  // hitCount still equals the step stored in hitCount2, which makes this a repeat: the chain ends
  // and hitCount2 goes back to 0.
  left->GoToNextAttackAction(0);  // no new step asked for
  EXPECT_EQ(left->hitCount2, 0);
  EXPECT_EQ(left->anim->GetInteger("Attack"), 1) << "keeps the last step";
  EXPECT_EQ(left->turntime, 0.0f);
  // With z = 1 the fighter turns about on a new step only.
  left->hitCount = 2;
  // The repeat above left hitCount2 at 0, so step 2 counts as new and the fighter turns from 0 to
  // 180 degrees. The same call again is a repeat; a second turn would bring it back to 0.
  left->GoToNextAttackAction(1);
  EXPECT_EQ(left->parentTrans->transform.rotation.y, 180.0f);
  left->GoToNextAttackAction(1);
  EXPECT_EQ(left->parentTrans->transform.rotation.y, 180.0f);
  left->hitCount = 3;
  // A value that the step would not set itself, so that neither 0.06 from a new step nor 0 from a
  // repeat could pass for it.
  left->turntime = 0.5f;
  left->GoToNextAttackAction(2);
  EXPECT_FLOAT_EQ(left->turntime, 0.5f) << "z = 2 leaves the turn window";
}

TEST_F(FighterTest, TheTurnWindowLetsAHumanTurnOnce) {
  left->hitCount = 1;
  left->GoToNextAttackAction(0);
  // The frame count is tight: the window is 0.06 s, under four frames, so two frames reach the
  // attack state and still leave about 0.027 s to turn in.
  Frames(2);
  ASSERT_TRUE(left->stateInfo.IsTag("a")) << "an attack step: no walking";
  world.input().KeyDown('a');
  left->Turn();
  world.Frame();
  EXPECT_EQ(left->parentTrans->transform.rotation.y, 180.0f);
  EXPECT_EQ(left->turntime, 0.0f) << "turning ends the window";
  world.input().KeyUp('a');
  world.input().KeyDown('d');
  left->Turn();
  // The window has already been used up by the first turn, and the stun bars turning as well, so
  // the fighter keeps facing left although d asks for the right.
  left->jianga = 1;  // stunned: no turning
  world.Frame();
  EXPECT_EQ(left->parentTrans->transform.rotation.y, 180.0f);
}

TEST_F(FighterTest, EscapeGates) {
  struct Case {
    const char* name;
    int points;
    float zhuaa, invincible, tisheng;
    bool stunned;
    bool escapes;
  };
  const Case cases[] = {
      {"allowed while stunned", 1, 0, 0, 0, true, true},
      {"no points", 0, 0, 0, 0, true, false},
      {"held", 1, 0.5f, 0, 0, true, false},
      {"invincible", 1, 0, 0.5f, 0, true, false},
      {"cooling down", 1, 0, 0, 3, true, false},
      {"not hurt", 1, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system::laoyi = c.points;
    left->Invincible = 0;
    left->tisheng = 0;
    left->zhuaa = 0;
    left->jianga = c.stunned ? 2.0f : 0.0f;
    // The hurt state has to be entered first, which takes frames. The gate values are set only
    // afterwards, so that these frames cannot run them down before the call.
    Frames(2);
    left->zhuaa = c.zhuaa;
    left->Invincible = c.invincible;
    left->tisheng = c.tisheng;
    left->Tisheng();
    // An escape is recognised by its cooldown having been set to the full length. The 3 in the
    // cooling row must therefore differ from tishengcd.
    EXPECT_EQ(left->tisheng == left->tishengcd, c.escapes);
    EXPECT_EQ(system::laoyi, c.escapes ? c.points - 1 : c.points);
    // The stun is cleared and given two frames to leave the hurt state; otherwise the row that is
    // not hurt would begin in it.
    left->jianga = 0;
    Frames(2);
  }
}

TEST_F(FighterTest, EscapeLandsOnTheOpponentWithinReach) {
  for (float distance : {4.0f, 4.1f}) {
    SCOPED_TRACE(distance);
    // With the heights 1.7 apart, the roots at x 4 are about 4.35 from each other in a straight
    // line, yet the escape lands. The reach of 4 is thus measured along x, and 4 itself is still
    // within it.
    right->parentTrans->transform.position = {distance, 1.43f, 0};
    left->parentTrans->transform.position = {0, -0.27f, 0};
    system::laoyi = 1;
    left->tisheng = 0;
    left->Invincible = 0;
    left->jianga = 2;
    Frames(2);
    left->Tisheng();
    const float x = left->parentTrans->transform.position.x;
    EXPECT_FLOAT_EQ(x, distance <= 4 ? distance : 0.0f);
    // The stun ends at both distances: beyond the reach the escape still takes place, only without
    // the move to the opponent.
    EXPECT_EQ(left->jianga, 0.0f);
    // Invincibility blocks an escape, so what is left of it must go before the second distance is
    // tried.
    left->Invincible = 0;
  }
}

TEST_F(FighterTest, SkillGate) {
  EXPECT_TRUE(left->Useskill());
  struct Case {
    const char* name;
    std::function<void(Player&)> spoil;
  };
  const Case cases[] = {
      {"rising", [](Player& p) { p.velocity_Y = 1; }},
      {"stunned", [](Player& p) { p.jianga = 0.1f; }},
      {"hit-stop", [](Player& p) { p.jianzhen = 0.1f; }},
      {"sealed", [](Player& p) { p.fengyin = 0.1f; }},
  };
  for (const Case& c : cases) {
    c.spoil(*left);
    EXPECT_FALSE(left->Useskill()) << c.name;
    // Each row spoils one condition, so all four are put back or a later row would be refused for
    // an earlier reason.
    left->velocity_Y = left->jianga = left->jianzhen = left->fengyin = 0;
  }
  left->hitCount = 1;
  left->GoToNextAttackAction(0);
  Frames(2);
  EXPECT_FALSE(left->Useskill()) << "an attack step at its very start";
  // The gate goes by how far the step has played, so the two frame counts are chosen to fall
  // before and after 0.05 and depend on the clip's length.
  Frames(3);
  EXPECT_TRUE(left->Useskill()) << "an attack step past 0.05";
}

TEST_F(FighterTest, ScrollCooldownByModeAndStar) {
  struct Case {
    const char* name;
    bool right_side, ranked;
    int star, mode;
    std::vector<int> cards;
    float expect;
  };
  const Case cases[] = {
      {"ranked, left star 5", false, true, 5, 6, {}, 20 - 2.5f},
      {"ranked, right whatever the star", true, true, 0, 6, {}, 20 - 2.5f},
      {"unranked", false, false, 5, 6, {}, 20},
      {"trial cards shorten the trial's scroll only", false, false, 0, 9, {7}, 20 * 0.5f},
      {"trial cards do nothing in other modes", false, false, 0, 0, {7}, 20},
  };
  卡牌 quick;
  quick.冷却3 = -50;
  // The trial rows name card 7, so the list needs at least eight entries. The -50 takes half off
  // the cooldown, 20 x 0.5 = 10.
  for (int k = 0; k < 8; ++k) inf.card.emplace_back(&quick, "quick");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = c.right_side ? static_cast<Player&>(*right) : static_cast<Player&>(*left);
    p.mijuan = {&scroll, "scroll"};
    scroll.data.star = c.star;
    inf.isget = inf.isai = c.ranked;
    inf.gamemode = c.mode;
    settings.card = c.cards;
    // The cooldown and the skill lock from the previous row would keep the scroll from being used
    // again.
    p.mijuancd = 0;
    p.skill = 0;
    p.Mijuan();
    EXPECT_FLOAT_EQ(p.mijuancd, c.expect);
    EXPECT_FLOAT_EQ(p.jingang2, 0.1f);
    EXPECT_TRUE(p.anim->GetBool("mj"));
    // Without this, the trigger set in one row would still satisfy the check in the next.
    p.anim->ResetTrigger("mj");
  }
  left->mijuancd = 0;
  left->skill = 0;
  left->mijuan = {&no_scroll, entries::kNone};
  left->Mijuan();
  EXPECT_EQ(left->mijuancd, 0.0f) << "an empty slot does nothing";
}

TEST_F(FighterTest, SummonCooldown) {
  TonglingInformation summon;
  summon.data.star = 4;
  left->tongling = {&summon, "summon"};
  left->Tongling();
  EXPECT_FLOAT_EQ(left->tonglingcd, 33);
  inf.isget = inf.isai = true;
  inf.gamemode = 6;
  left->tonglingcd = 0;
  left->skill = 0;
  left->Tongling();
  // Ranked play takes 33 - 31 = 2 s off at star 4. With the 2.5 s for a left scroll of star 5,
  // this fits half a second for each star.
  EXPECT_FLOAT_EQ(left->tonglingcd, 31);
}

TEST_F(FighterTest, ComboProtectionTiersFromAirborneDamage) {
  struct Case {
    float baohu;
    int tier;
    float launch, damage;
  };
  const Case cases[] = {
      {7499, 0, 1, 1}, {7500, 1, 0.68f, 0.8f}, {13999, 1, 0.68f, 0.8f}, {14000, 2, 0.48f, 0.6f}};
  // The rows take the last value below each limit and the limit itself, so 7500 and 14000 already
  // belong to the higher tier. The frame works out the tier and both factors from the damage
  // total.
  for (const Case& c : cases) {
    right->baohu = c.baohu;
    world.Frame();
    EXPECT_EQ(right->isbaohu, c.tier) << c.baohu;
    EXPECT_FLOAT_EQ(right->baohu2, c.launch);
    EXPECT_FLOAT_EQ(right->baohu3, c.damage);
  }
  // Getting up ends the protection count and starts a spell of invincibility.
  right->Getup();
  EXPECT_EQ(right->baohu, 0.0f);
  EXPECT_FLOAT_EQ(right->Invincible, 1.35f);
}

TEST_F(FighterTest, ClipsCallTheBaseEventsByName) {
  // The step is put straight into the animator without calling the chain step, so the dash, scale
  // and hitCount2 values below must come from events in the clip.
  left->anim->SetInteger("Attack", 9);
  left->hitCount = 2;
  Frames(3);
  EXPECT_TRUE(left->isDashing);
  EXPECT_FLOAT_EQ(left->dashl, 0.3f);
  Frames(3);
  EXPECT_FLOAT_EQ(left->dashSpeed, 4);
  EXPECT_TRUE(left->scale);
  EXPECT_EQ(left->hitCount2, 2) << "the chain step event took its argument";
  EXPECT_TRUE(world.errors().empty());
}

TEST_F(FighterTest, HealthIsClampedToTheSideMaximumAndDeathShows) {
  // The fighter starts above this maximum, so one frame must bring its health down to 30000.
  cp->maxhr = 30000;
  world.Frame();
  EXPECT_FLOAT_EQ(right->healtha, 30000);
  right->healtha = -50;
  world.Frame();
  EXPECT_EQ(right->healtha, 0.0f);
  EXPECT_TRUE(right->anim->GetBool("Die"));
}

}  // namespace
}  // namespace game
