// The damage path, as a table of hits with a seeded random source. Each row's expectation draws from a
// copy of the same source in the order the path draws: mode-5 factor, spread, crit, minimal damage.
#include <cmath>
#include <functional>

#include "battle_fixture.h"

namespace game {
namespace {

// Hits a fighter through the real damage and heal entry points and compares the health change with
// a forecast worked out here. In the table, the world's random source and a separate copy get the
// same seed just before the hit, so a draw added, dropped or moved in the damage path changes the
// forecast for whatever is drawn after it. Rounding goes toward zero after each factor, which
// matters for the negative damage of a heal. The later tests set fighter fields directly and check
// revival, stun, healing, the floating number and the two secondary entries.
float W(float v) { return std::trunc(v); }

/// The path's draws, replayed.
struct Draws {
  // Held by value, so replaying a row's draws does not advance the world's own source.
  engine::Random random;
  // One draw. For 1000 damage the result lies between 980 and 1020, with the fraction cut off.
  float Spread(float d) { return W(d * random.Float(0.98f, 1.02f)); }
  // A crit needs two equal draws, and both are taken whether or not it happens, so a later draw
  // such as minimal damage stays in step. A spread result of 1000 becomes 1600 on a crit.
  float UsualCrit(float d) {
    const int a = random.Int(0, 7);
    const int b = random.Int(0, 7);
    return a == b ? W(d * 1.6f) : d;
  }
  // Takes a single draw, unlike the usual crit, and the limit is inclusive: with 50, a draw of 50
  // still crits.
  float ChanceCrit(float d, int at_most) { return random.Int(0, 100) <= at_most ? W(d * 1.6f) : d; }
};

// One row of the table. The loss is health before minus health after, so a negative expectation
// means the hit healed.
struct Hit {
  const char* name;
  bool right_victim;
  float damage;
  int kind;
  // Runs after the common reset and before seeding, with the victim as second argument. A row with
  // nullptr is hit in the plain reset state.
  std::function<void(BattleFixture&, Player&)> setup;
  // Has to take the draws in the path's order, including those whose value it does not need.
  std::function<float(Draws&)> expected_loss;
};

class DamageTest : public BattleFixture {
 protected:
  // Makes one left-side attack on first use and hands the same one to later calls, so the rows of
  // the table share their source.
  lr& Source() {
    if (!source) source = MakeAttack(false, {50, 0});
    return *source;
  }
  lr* source = nullptr;
};

TEST_F(DamageTest, TableOfHits) {
  const std::vector<Hit> hits = {
      {"plain hit: spread and the usual crit", true, 1000, 0, nullptr,
       [](Draws& d) { return d.UsualCrit(d.Spread(1000)); }},
      {"rage of the left side on a right victim", true, 1000, 0,
       [](BattleFixture& f, Player&) { f.sys->l怒 = 5; },
       [](Draws& d) { return d.UsualCrit(d.Spread(1120)); }},
      {"rage of the left side spares a left victim", false, 1000, 0,
       [](BattleFixture& f, Player&) { f.sys->l怒 = 5; },
       [](Draws& d) { return d.UsualCrit(d.Spread(1000)); }},
      {"mystery arena: random factor first", true, 1000, 0,
       [](BattleFixture& f, Player&) { f.inf.gamemode = modes::kMysteryArena; },
       [](Draws& d) { return d.UsualCrit(d.Spread(W(1000 * d.random.Float(-2, 3)))); }},
      {"tower: the left side's factor, right victim never crit at rating 0", true, 1000, 0,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kTower;
         f.inf.ladd = 1.5f;
         // With -10 the row counts the rating as 0, and with 90 the next row counts it as 100, so
         // 10 points come from elsewhere.
         f.bag.暴击 = -10;
       },
       [](Draws& d) {
         // The side's factor is applied before the spread: 1000 x 1.5 gives 1500, and the spread
         // works on that.
         const float s = d.Spread(1500);
         // This mode rolls once against a rating instead of comparing two draws. The value is
         // dropped because at rating 0 no roll crits.
         d.random.Int(1, 101);
         return s;
       }},
      {"tower: right victim always crit at rating 100, by the crit-damage rating", true, 1000, 0,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kTower;
         f.inf.ladd = 1;
         f.bag.暴击 = 90;
         f.bag.暴击1 = 30;  // 150 %
       },
       [](Draws& d) {
         const float s = d.Spread(1000);
         d.random.Int(1, 101);
         // The crit factor follows the rounded spread and is rounded again: 1013 x 1.5 = 1519.5
         // becomes 1519.
         return W(s * 1.5f);
       }},
      {"tower: left victim takes the right side's factor and crits at 50 or below", false, 1000, 0,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kTower;
         // The factor is picked by the attacker's side: a left victim is scaled by the right
         // side's value, here 1000 x 2 = 2000 before the spread.
         f.inf.radd = 2;
       },
       [](Draws& d) { return d.ChanceCrit(d.Spread(2000), 50); }},
      {"boss without owned-only: no factors", true, 1000, 0,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kBoss;
         // A factor of 3 would be plain to see in the loss; the row expects about 1000, so it must
         // be ignored in this mode.
         f.inf.ladd = 3;
         f.bag.暴击 = -10;
       },
       [](Draws& d) {
         const float s = d.Spread(1000);
         d.random.Int(1, 101);
         return s;
       }},
      {"trial: an ultimate hit takes the ultimate factor too", true, 1000, 2,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kTrial;
         f.inf.ladd = 1.2f;
       },
       [](Draws& d) {
         const float s = d.Spread(1200);  // the ultimate factor is 100 % without cards
         d.random.Int(1, 101);            // trial crit rate 0: never
         return s;
       }},
      {"trial: left victim crits at 30 or below", false, 1000, 0,
       [](BattleFixture& f, Player&) {
         f.inf.gamemode = modes::kTrial;
         f.inf.radd = 1;
       },
       [](Draws& d) { return d.ChanceCrit(d.Spread(1000), 30); }},
      {"combo tier 1 scales damage", true, 1000, 0, [](BattleFixture&, Player& v) { v.baohu3 = 0.8f; },
       [](Draws& d) { return d.UsualCrit(d.Spread(800)); }},
      {"combo tier 1 spares kind 2", true, 1000, 2, [](BattleFixture&, Player& v) { v.baohu3 = 0.8f; },
       [](Draws& d) { return d.UsualCrit(d.Spread(1000)); }},
      {"vulnerable, guarded and persevering", true, 1000, 0,
       [](BattleFixture&, Player& v) {
         // The order is vulnerability, crit, guard, perseverance, with rounding after each. With a
         // spread result of 1000 and no crit: 1100, then 220, then 202.4, cut to 202.
         v.adddamagetime = 1;
         v.fangyu = 1;
         v.yili = 1;
       },
       [](Draws& d) { return W(W(d.UsualCrit(W(d.Spread(1000) * 1.1f)) * 0.2f) * 0.92f); }},
      {"burst of the left side on a right victim: x 8", true, 1000, 0,
       [](BattleFixture& f, Player&) { f.sys->lbn = 3; },
       [](Draws& d) { return W(d.UsualCrit(d.Spread(1000)) * 8); }},
      {"burst of the right side on a left victim: x 7", false, 1000, 0,
       [](BattleFixture& f, Player&) { f.sys->rbn = 3; },
       [](Draws& d) { return W(d.UsualCrit(d.Spread(1000)) * 7); }},
      {"minimal damage, then burst", true, 5000, 0,
       [](BattleFixture& f, Player& v) {
         v.mianshang1 = true;
         // The burst row above sets 3 and this one sets 1, yet both expect x 8: the factor does
         // not grow with the value.
         f.sys->lbn = 1;
       },
       [](Draws& d) {
         // The result is unused, but the call must stay: it takes the three draws of spread and
         // crit, so that the minimal damage below reads the fourth.
         d.UsualCrit(d.Spread(5000));
         // The small draw replaces the 5000 altogether, and the burst still multiplies it: a draw
         // of 3 costs 24 health.
         return static_cast<float>(d.random.Int(1, 4)) * 8;
       }},
      {"absorbing body heals", true, 1000, 0, [](BattleFixture&, Player& v) { v.xishou = true; },
       [](Draws& d) { return d.UsualCrit(d.Spread(-1000)); }},
      {"f1 stops before any health change", true, 1000, 0, [](BattleFixture&, Player& v) { v.f1 = true; },
       [](Draws&) { return 0.0f; }},
      {"invincible", true, 1000, 0, [](BattleFixture&, Player& v) { v.Invincible = 1; },
       [](Draws&) { return 0.0f; }},
      {"second invincibility", true, 1000, 0, [](BattleFixture&, Player& v) { v.Invincible2 = 1; },
       [](Draws&) { return 0.0f; }},
      {"after the result no health changes", true, 1000, 0,
       [](BattleFixture&, Player&) { system::stop = results::kLeftWins; }, [](Draws&) { return 0.0f; }},
  };
  std::uint32_t seed = 11;
  for (const Hit& hit : hits) {
    SCOPED_TRACE(hit.name);
    // Fresh state for each row.
    for (Player* p : {static_cast<Player*>(left), static_cast<Player*>(right)}) {
      // Both fighters are reset, since either may have been the last victim. 20000 health stays
      // above 0 even after the largest loss in the table, a crit under burst of about 1020 x 1.6 x
      // 8 = 13056.
      p->healtha = 20000, p->baohu3 = 1, p->adddamagetime = 0, p->fangyu = 0, p->yili = 0;
      p->mianshang1 = false, p->xishou = false, p->f1 = false, p->Invincible = 0, p->Invincible2 = 0;
      p->jianzhen = 0;
    }
    // Clears the mode and the side factors, and also the flags that mark a side's revival as used.
    inf = Information{};
    SetUpRecords();
    bag = Bag{};
    sys->l怒 = sys->r怒 = sys->lbn = sys->rbn = 0;
    // Static state, so a result set by one row would otherwise stop the health changes of the
    // next.
    system::stop = results::kRunning;
    // Raises the maximum well above the starting 20000, so that the absorbing row's heal is not
    // cut short.
    cp->maxhl = cp->maxhr = 40000;
    Player& victim = hit.right_victim ? static_cast<Player&>(*right) : static_cast<Player&>(*left);
    if (hit.setup) hit.setup(*this, victim);
    ++seed;
    // Seeded last, so nothing drawn during the setup can shift the path away from its replay.
    world.random().Seed(seed);
    Draws draws{engine::Random(seed)};
    const float before = victim.healtha;
    victim.TakeDamage(hit.damage, 0, 0, 0, hit.kind, Source(), 0.2f, 0, 0);
    EXPECT_FLOAT_EQ(before - victim.healtha, hit.expected_loss(draws));
    // Checked for each row, including those where the hit costs no health.
    EXPECT_FLOAT_EQ(victim.jianzhen, 0.2f) << "hit-stop always extends";
  }
}

TEST_F(DamageTest, ReviveOncePerMatchOnAHitThatWouldNotKill) {
  right->mijuan = {&scroll, entries::kPerseverance};
  right->healtha = 4500;
  const std::size_t objects = world.ObjectCount();
  right->TakeDamage(900, 0, 0, 0, 0, Source(), 0, 0, 0);
  // 3600 is not lethal, yet it revives: 3600 + 7500 (up to the maximum), long invincibility.
  EXPECT_GE(right->healtha, 3600 * 0.98f + 7500 - 30);
  // 900 with its spread takes 882 to 918, so the revived health ends between 11082 and 11118. The
  // bounds fit a hit without a crit; a crit of 1440 would end near 10560.
  EXPECT_LE(right->healtha, 11100 * 1.0f + 30);
  EXPECT_FLOAT_EQ(right->Invincible, 2.5f);
  EXPECT_TRUE(inf.r毅力);
  EXPECT_FALSE(inf.l毅力);
  EXPECT_GT(world.ObjectCount(), objects) << "revive effect, heal effect and numbers";
  // The next qualifying hit in the same match subtracts normally, down to 0.
  right->Invincible = 0;
  right->healtha = 3000;
  // Even the lowest spread, 4900, exceeds the 3000 left, so only a second revival could keep the
  // fighter above 0.
  right->TakeDamage(5000, 0, 0, 0, 2, Source(), 0, 0, 0);
  EXPECT_LE(right->healtha, 0.0f);
}

TEST_F(DamageTest, ReviveCardIsUsedUpAndAHoldOfNoDamageCanRevive) {
  left->复活 = true;
  // The revive card sits between two others, so the check below shows that just this entry goes
  // and the rest keep their order.
  settings.card = {3, card_ids::kRevive, 5};
  left->healtha = 3000;
  // Zero damage leaves the health at 3000, so the revival starts from there: 3000 + 7500 = 10500,
  // or the side's maximum if that is lower.
  left->TakeDamage(0, 0.5f, 0.02f, 0, 3, Source(), 0, 0, 0);
  EXPECT_EQ(settings.card, (std::vector<int>{3, 5}));
  EXPECT_FLOAT_EQ(left->healtha, std::min(3000.0f + 7500.0f, cp->maxhl));
  EXPECT_TRUE(inf.l毅力);
}

TEST_F(DamageTest, ANoDamageHoldStunsAndGrabsWithoutHealthOrNumber) {
  // Fetched before the objects are counted, because the first call creates one and would spoil the
  // equality at the end.
  lr& hold = Source();
  const std::size_t objects = world.ObjectCount();
  right->TakeDamage(0, 0.5f, 0.03f, 0, 3, hold, 0.1f, 0, 0);
  EXPECT_FLOAT_EQ(right->healtha, 34000);
  EXPECT_FLOAT_EQ(right->zhuaa, 0.03f);
  // The stun comes out one frame longer than the 0.5 s passed in.
  EXPECT_NEAR(right->jianga, 0.5f + world.time().FrameTime(), 1e-6f);
  EXPECT_FLOAT_EQ(right->jianzhen, 0.1f);
  EXPECT_EQ(world.ObjectCount(), objects) << "no floating number";
}

TEST_F(DamageTest, AHealtoZeroHealthShowsButDoesNotHeal) {
  right->healtha = 0;
  const std::size_t objects = world.ObjectCount();
  right->CureHealth(500);
  EXPECT_FLOAT_EQ(right->healtha, 0);
  EXPECT_EQ(world.ObjectCount(), objects + 2 + 2) << "heal effect and a number (with its two children)";
  // 200 below the maximum, so a heal of 500 would reach 34300 without the cap.
  right->healtha = 33800;
  right->CureHealth(500);
  EXPECT_FLOAT_EQ(right->healtha, 34000) << "capped at the side's maximum";
}

TEST_F(DamageTest, FloatingNumberShowsTheWholeDamageAndHealsInGreen) {
  right->xishou = true;
  right->TakeDamage(1000, 0, 0, 0, 0, Source(), 0, 0, 0);
  engine::Object* number = nullptr;
  for (engine::Object* root : world.Roots())
    if (root->name == "float(Clone)") number = root;
  ASSERT_NE(number, nullptr);
  auto* text = number->ChildAt({0, 0})->Get<engine::Text>();
  EXPECT_EQ(text->color, engine::Color::Bytes(0, 255, 18, 255));
  EXPECT_EQ(text->text.find('.'), std::string::npos);
  // No frame has run since the heal, so health may still stand above the maximum; hence only a
  // lower bound.
  EXPECT_GT(right->healtha, 34000 - 1) << "clamped at the maximum by the next frame";
}

TEST_F(DamageTest, SecondaryEntriesSkipInvincibilityAndCrit) {
  // Stays set for the calls below, which must take health all the same.
  right->Invincible = 5;
  world.random().Seed(3);
  Draws draws{engine::Random(3)};
  right->TakeDamage2(1000);
  EXPECT_FLOAT_EQ(34000 - right->healtha, draws.Spread(1000));
  right->healtha = 30000;
  sys->lbn = 1;
  right->fangyu = 1;
  world.random().Seed(4);
  Draws more{engine::Random(4)};
  right->TakeDamage3(1000);
  // Guard comes before burst, with rounding between: a spread of 1013 gives 202.6, cut to 202,
  // then 1616.
  EXPECT_FLOAT_EQ(30000 - right->healtha, W(W(more.Spread(1000) * 0.2f) * 8));
  const float now = right->healtha;
  right->TakeDamage2(0.5f);
  EXPECT_FLOAT_EQ(right->healtha, now) << "below 1 does nothing";
}

TEST_F(DamageTest, AStealthBodyTakesAKindOneHitWithoutStun) {
  right->yinti2 = 1;
  right->TakeDamage(100, 0.5f, 0, 0, 1, Source(), 0, 0, 0);
  EXPECT_LT(right->healtha, 34000);
  EXPECT_FLOAT_EQ(right->jianga, 0);
  // The same hit with kind 0 stuns, so it is the kind that spared the fighter above.
  right->TakeDamage(100, 0.5f, 0, 0, 0, Source(), 0, 0, 0);
  EXPECT_GT(right->jianga, 0.5f);
  EXPECT_FLOAT_EQ(right->yinti2, 0) << "a stunning hit ends the stealth window";
}

}  // namespace
}  // namespace game
