// The summons as the game builds them: the catalogue's entries and their real templates, called by a
// Dovren in a small battle from either side.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/constants.h"
#include "engine/world.h"
#include "fighters/dovren/dovren.h"
#include "fighters/fighter_battle.h"
#include "items/summon_hitboxes.h"
#include "items/victim_states.h"
#include "state/information.h"

namespace game {
namespace {

struct Battle : FighterBattle<Dovren> {
  Battle() : FighterBattle<Dovren>("Dovren") {}

  /// The caster on `side` and his foe.
  Dovren& Caster(bool side) { return side ? *right : *left; }
  Dovren& Foe(bool side) { return side ? *left : *right; }

  /// Puts a fighter's root at `along` units before the other side's caster (behind when negative), facing
  /// each other as they stand.
  void PlaceFoe(bool side, float along) {
    Dovren& caster = Caster(side);
    Dovren& foe = Foe(side);
    const float facing = caster.lra ? -1.0f : 1.0f;
    const engine::Vec3 from = caster.parentTrans->WorldPosition();
    const engine::Vec2 to{from.x + facing * along, from.y};
    foe.parentTrans->SetWorldPosition({to.x, to.y, 0});
    foe.rig->SetPosition(to);
  }

  /// Gives the caster a summon of the catalogue and calls it, as the summon key does.
  void Summon(bool side, const std::string& name) {
    Dovren& caster = Caster(side);
    caster.tongling = {content.Record<TonglingInformation>(name), name};
    caster.tonglingcd = 0;
    caster.Tongling();
  }

  /// Live objects carrying a component of type T, anywhere in the world.
  template <class T>
  std::vector<T*> Living() {
    std::vector<T*> out;
    world.ForEachActive([&](engine::Component& c) {
      if (auto* t = dynamic_cast<T*>(&c); t && !c.object().PendingDestroy()) out.push_back(t);
    });
    return out;
  }
};

TEST(Summons, TheCatalogueListsEightSummonsWithTheirTemplatesIconsAndReach) {
  Battle b;
  ASSERT_GE(b.inf->tl.size(), 8u);
  for (const char* name : {"熊猫", "蛞蝓", "鲨鱼", "蛤蟆龙", "Vornak"}) {
    bool listed = false;
    for (const auto& entry : b.inf->tl) listed = listed || entry.name() == name;
    EXPECT_TRUE(listed) << name;
  }
  for (const auto& entry : b.inf->tl) {
    SCOPED_TRACE(entry.name());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->tongling);
    EXPECT_TRUE(entry->sprite);
    EXPECT_FALSE(entry->intr.empty());
    EXPECT_TRUE(entry->sweep);
    EXPECT_GT(entry->x, 0);
    EXPECT_GT(entry->y, 0);
  }
  // The summon that stands for none shares its name with the empty scroll and is never reached for.
  const TonglingInformation* none = b.content.Record<TonglingInformation>(entries::kNone);
  ASSERT_NE(none, nullptr);
  EXPECT_NE(b.content.Record<MijuanInformation>(entries::kNone), nullptr);
  EXPECT_LT(none->x, 0);
  EXPECT_LT(none->y, 0);
  EXPECT_FALSE(none->tongling);
}

TEST(Summons, CallingNoneDoesNothing) {
  Battle b;
  b.Summon(false, entries::kNone);
  EXPECT_EQ(b.left->tonglingcd, 0);
  EXPECT_EQ(b.left->skill, 0);
}

// Every summon, called from either side, hurts a foe standing where it strikes and never its caster.
struct Strike {
  const char* label;  ///< the test's name
  const char* name;
  float along;  ///< where the foe stands before the caster
  int frames;   ///< how long to watch
};
class EachSummon : public ::testing::TestWithParam<Strike> {};

TEST_P(EachSummon, StrikesTheFoeAndSparesItsCaster) {
  const Strike& c = GetParam();
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "from the right" : "from the left");
    Battle b;
    b.PlaceFoe(side, c.along);
    b.Frames(2);
    const float caster_health = b.Caster(side).healtha;
    const float foe_health = b.Foe(side).healtha;
    b.Summon(side, c.name);
    EXPECT_EQ(b.Caster(side).tonglingcd, 33);
    b.Frames(c.frames);
    EXPECT_LT(b.Foe(side).healtha, foe_health);
    EXPECT_GE(b.Caster(side).healtha, caster_health);
    // Gone within its timed removal (the panda's cub rides longer, eight seconds).
    for (int k = 0; k < 18 && !b.Living<Mjlr>().empty(); ++k) b.Frames(30);
    EXPECT_TRUE(b.Living<Mjlr>().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Summons, EachSummon,
    ::testing::Values(Strike{"panda", "熊猫", 1.6f, 120}, Strike{"slug", "蛞蝓", 2.4f, 120},
                      Strike{"shark", "鲨鱼", 2.2f, 150}, Strike{"toad", "蛤蟆龙", 3.5f, 140},
                      Strike{"vornak", "Vornak", 2.5f, 150}, Strike{"crane", "Crane", 2.6f, 100},
                      Strike{"carp", "Carp", 2.2f, 90}, Strike{"moth", "Moth", 2.0f, 150}),
    [](const ::testing::TestParamInfo<Strike>& info) { return std::string(info.param.label); });

TEST(Summons, TheSlugsPoolHealsItsOwnSideOnce) {
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "right" : "left");
    Battle b;
    b.PlaceFoe(side, 4.5f);  // out of the slug's reach, so only the pool acts
    b.Frames(2);
    b.Caster(side).healtha = 20000;
    b.Foe(side).healtha = 20000;
    b.Summon(side, "蛞蝓");
    b.Frames(150);
    EXPECT_FLOAT_EQ(b.Caster(side).healtha, 22400);
    EXPECT_FLOAT_EQ(b.Foe(side).healtha, 20000);
  }
}

/// The shark of a battle once it is out (a second at most after the call); null when none comes.
鲨鱼* SharkOf(Battle& b) {
  for (int k = 0; k < 60; ++k) {
    b.Frames(1);
    if (auto sharks = b.Living<鲨鱼>(); !sharks.empty()) return sharks.front();
  }
  return nullptr;
}

TEST(Summons, TheSharkEnragesItsSideHoldsItsCatchAndFlingsItUp) {
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "right" : "left");
    Battle b;
    b.PlaceFoe(side, 2.2f);
    b.Frames(2);
    b.Summon(side, "鲨鱼");
    Dovren& foe = b.Foe(side);
    鲨鱼* shark = SharkOf(b);
    ASSERT_NE(shark, nullptr);
    b.Frames(2);
    EXPECT_FLOAT_EQ(side ? b.sys->r怒 : b.sys->l怒, 8 - 2 * engine::Time::kStep);
    EXPECT_FLOAT_EQ(side ? b.sys->l怒 : b.sys->r怒, 0);
    EXPECT_FALSE(b.Living<鲨鱼1>().empty());  // the crimson aura on the caster
    engine::Ref<鲨鱼> ref = shark;
    b.Frames(20);  // the jaws have closed
    ASSERT_TRUE(ref);
    ASSERT_EQ(ref->p.size(), 1u);
    EXPECT_EQ(foe.zhua.TryGet(), &ref->object());
    EXPECT_GT(foe.jianga, 0);
    EXPECT_LE(foe.jianga, 鲨鱼::kHeldStun);
    EXPECT_NEAR(foe.object().WorldPosition().x, ref->s1->WorldPosition().x, 1e-3);
    // Its Con ends it at once with the catch in its jaws, and the catch is flung up.
    for (int k = 0; k < 60 && ref; ++k) b.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(ref.TryGet());
    EXPECT_GT(foe.velocity_Y, 0);
    EXPECT_FALSE(foe.zhua);
  }
}

TEST(Summons, TheSharkThatMissesTurnsAndBitesBehind) {
  Battle b;
  b.PlaceFoe(false, -1.6f);  // behind the caster
  b.Frames(2);
  b.Summon(false, "鲨鱼");
  鲨鱼* shark = SharkOf(b);
  ASSERT_NE(shark, nullptr);
  engine::Ref<鲨鱼> ref = shark;
  for (int k = 0; k < 70 && ref && !ref->iss2; ++k) b.Frames(1);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->iss2);
  EXPECT_TRUE(ref->p.empty());
  b.Frames(30);  // it breaks out behind him and bites
  ASSERT_TRUE(ref);
  ASSERT_EQ(ref->p.size(), 1u);
  EXPECT_NEAR(b.right->object().WorldPosition().x, ref->s2->WorldPosition().x, 1e-3);
  EXPECT_NEAR(b.right->object().WorldPosition().y, ref->s2->WorldPosition().y, 1e-3);
}

// A catch that its release cannot launch (it turned invincible in the jaws) is not left stunned: no stun
// longer than a second outlives the shark.
TEST(Summons, NoLongStunOutlivesTheShark) {
  Battle b;
  b.PlaceFoe(false, 2.2f);
  b.Frames(2);
  b.Summon(false, "鲨鱼");
  鲨鱼* shark = SharkOf(b);
  ASSERT_NE(shark, nullptr);
  engine::Ref<鲨鱼> ref = shark;
  b.Frames(22);
  ASSERT_TRUE(ref && ref->p.size() == 1u);
  b.right->Invincible2 = 10;
  for (int k = 0; k < 60 && ref; ++k) b.Frames(1);
  ASSERT_FALSE(ref);
  EXPECT_LE(b.right->jianga, 鲨鱼::kHeldStun);
  b.Frames(65);
  EXPECT_EQ(b.right->jianga, 0);
}

TEST(Summons, TheToadsShotsTakeItsSide) {
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "right" : "left");
    Battle b;
    b.PlaceFoe(side, 5.0f);
    b.Frames(2);
    b.Summon(side, "蛤蟆龙");
    std::set<engine::Object*> shots;
    for (int k = 0; k < 160; ++k) {
      b.Frames(1);
      for (engine::Object* root : b.world.Roots()) {
        if (root->name.rfind("summon_water_shot", 0) != 0 || root->PendingDestroy()) continue;
        auto* jet = root->Child(0)->Get<lr>();
        ASSERT_NE(jet, nullptr);
        EXPECT_EQ(jet->lra, side);
        shots.insert(root);
      }
    }
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_LT(b.Foe(side).healtha, b.Foe(side).MaxHealth());
  }
}

TEST(Summons, ThePandasCubRidesWithItsCallerAndSwats) {
  Battle b;
  b.PlaceFoe(false, 6.0f);  // out of the roll's way
  b.Frames(2);
  b.Summon(false, "熊猫");
  b.Frames(100);
  Mjlr* cub = nullptr;
  for (Mjlr* link : b.Living<Mjlr>())
    if (link->object().parent() == &b.left->object()) cub = link;
  ASSERT_NE(cub, nullptr);
  EXPECT_EQ(cub->pl.TryGet(), b.left);
  EXPECT_FALSE(cub->lra);
  ASSERT_TRUE(cub->mj);
  EXPECT_FALSE(cub->mj->lra);
  // The foe walks up to him: the cub swats him once every two seconds.
  b.PlaceFoe(false, 1.2f);
  const float health = b.right->healtha;
  b.Frames(130);
  EXPECT_LT(b.right->healtha, health);
}

// The computer calls a summon against a guarded foe once the foe stands in its reach; the empty entry's
// reach is negative, so it never waits on that one.
TEST(Summons, TheComputerCallsASummonInReachButNeverNone) {
  struct Case {
    const char* name;
    float along;
    bool called;
  };
  for (const Case& c : {Case{"蛤蟆龙", 3.0f, true}, Case{"Crane", 2.6f, true}, Case{"Crane", 4.5f, false},
                        Case{entries::kNone, 1.5f, false}}) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.along));
    Battle b;
    b.PlaceFoe(true, c.along);
    b.left->batib1 = true;  // a guarded foe: the computer reaches for its items
    b.right->ai = true;
    b.right->tongling = {b.content.Record<TonglingInformation>(c.name), c.name};
    b.Frames(20);
    EXPECT_EQ(b.right->tonglingcd > 0, c.called);
    if (!c.called) {
      EXPECT_EQ(b.right->mt, 0);
    }
  }
}

}  // namespace
}  // namespace game
