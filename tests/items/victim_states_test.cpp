// States that item hits leave on a fighter: the freeze, the frog curse and the burn and rage marks.
#include "items/victim_states.h"

#include "engine/sprite_renderer.h"
#include "items_fixture.h"

namespace game {
namespace {

// Spawns each state as an object on one of the fixture's two fighters, steps the world frame by
// frame, and checks both the state and what it does to the fighter. Freeze and Frog set the
// duration after spawning but before the first frame, so the state runs from the test's number. A
// state's end is seen through an engine::Ref, which turns false once its component is gone, and
// FramesUntilGone counts the frames that takes.
class VictimStates : public ItemsFixture {
 protected:
  VictimStates() {
    engine::LoadAnimationSet(content, "蛙变", engine::Data::parse(kTestFighterSet), "蛙变");
    AddTemplate("puff", R"({ "name": "puff" })");
  }

  /// A freeze of `t` authored seconds on `fighter`, cast with the scroll entry `entry` (none when null).
  冻雪1* Freeze(Player& fighter, float t, MijuanInformation* entry = nullptr) {
    engine::Object* o =
        SpawnOn(fighter, "冻雪2", R"({ "name": "冻雪2", "components": [ { "class": "冻雪1" } ] })");
    auto* freeze = o->Get<冻雪1>();
    freeze->t = t;
    if (entry) freeze->m1 = {entry, "ice"};
    return freeze;
  }

  engine::Object* Frog(Player& fighter, float tim) {
    engine::Object* o = SpawnOn(fighter, "frog", R"({ "name": "frog", "components": [
        { "class": "蛙变", "wb": "蛙变", "y": "puff" } ] })");
    o->Get<蛙变>()->tim = tim;
    return o;
  }

  /// Frames until `ref` is gone, at most `most`; -1 when it is still there.
  template <class T>
  int FramesUntilGone(const engine::Ref<T>& ref, int most) {
    // Counting starts at 1, so a result of 1 means the state went on the very next frame, which
    // tells an immediate end from a slow timeout.
    for (int k = 1; k <= most; ++k) {
      world.Frame();
      if (!ref) return k;
    }
    return -1;
  }
};

TEST_F(VictimStates, FreezeTimeFollowsTheStarTable) {
  MijuanInformation entry;
  const struct {
    const char* what;
    bool has_entry, ranked, frozen_right;
    int star;
    float expected;
  } cases[] = {
      {"no entry keeps the authored time", false, true, true, 3, 3.0f},
      {"outside ranked play", true, false, true, 5, 1.6f},
      {"ranked, frozen left: the computer cast it", true, true, false, 0, 1.9f},
      {"ranked, star 0", true, true, true, 0, 1.5f},
      {"ranked, star 1", true, true, true, 1, 1.5f},
      {"ranked, star 2", true, true, true, 2, 1.6f},
      {"ranked, star 3", true, true, true, 3, 1.7f},
      {"ranked, star 4", true, true, true, 4, 1.8f},
      {"ranked, star 5", true, true, true, 5, 1.9f},
      {"ranked, star out of range", true, true, true, 7, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    inf.isget = inf.isai = c.ranked;
    inf.gamemode = c.ranked ? 1 : 0;
    entry.data.star = c.star;
    Player& victim = c.frozen_right ? static_cast<Player&>(*right) : *left;
    冻雪1* freeze = Freeze(victim, 3.0f, c.has_entry ? &entry : nullptr);
    world.Frame();  // the first frame sets the time and counts one frame of it
    // The frame above has already taken one step off, so adding kStep gives back the starting
    // time: at star 2, t reads 1.6 - kStep.
    EXPECT_NEAR(freeze->t + kStep, c.expected, 1e-4);
    // The rows share the same two fighters, so the old ice must be gone before the next row
    // freezes one of them.
    world.Destroy(&freeze->object());
    Frames(2);
  }
}

TEST_F(VictimStates, AFreezeHoldsItsFighterAndAnEarlyHitDoesNotBreakIt) {
  engine::Ref<冻雪1> freeze = Freeze(*right, 2.0f);
  Frames(3);
  EXPECT_EQ(right->zhua.TryGet(), &freeze->object());
  EXPECT_EQ(right->zhua->name, "冻雪2(Clone)");
  EXPECT_NEAR(right->jianga, 0.3f, 1e-5);
  EXPECT_GT(right->zhuaa, 0.9f);
  EXPECT_GT(right->jianzhen, 0);
  right->TakeDamage2(500);  // inside the first 0.2 s
  // These frames carry the freeze past the 0.2 s mark, about 12 frames when 0.5 s takes about 30.
  // Most of the 2 s is still left, so the end checked below comes from the second hit and not from
  // the timer.
  Frames(20);
  ASSERT_TRUE(freeze);
  right->TakeDamage2(500);  // after: the ice breaks
  EXPECT_EQ(FramesUntilGone(freeze, 2), 1);
  Frames(1);
  EXPECT_GT(right->velocity_Y, 0) << "thrown up out of the ice";
  EXPECT_FALSE(right->zhua);
}

TEST_F(VictimStates, AFreezeEndsWhenItsTimeRunsOut) {
  engine::Ref<冻雪1> freeze = Freeze(*right, 0.5f);
  const int frames = FramesUntilGone(freeze, 60);
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 31);
  Frames(1);
  EXPECT_GT(right->velocity_Y, 0);
}

TEST_F(VictimStates, TheFreezeOverlayShowsTheFightersLook) {
  right->sprite = right->object().Add<engine::SpriteRenderer>();
  冻雪1* freeze = Freeze(*right, 2.0f);
  engine::Object* ice = world.CreateObject("ice", &freeze->object());
  freeze->s = ice->Add<engine::SpriteRenderer>();
  world.Frame();
  // The picture is set only after the freeze has run a frame, so the overlay has to follow later
  // changes of the fighter's sprite, not just copy the look it started with.
  const engine::Picture picture{"dot", "dot.png", 4, 4};
  right->sprite->SetSprite(engine::SpriteValue::Image(&picture));
  world.Frame();
  EXPECT_EQ(freeze->s1.TryGet(), right->sprite.TryGet());
  EXPECT_EQ(freeze->s->sprite().picture, &picture);
}

TEST_F(VictimStates, AFrogCurseSlowsAndWeakensThenRestoresTheFighter) {
  engine::Object* curse = Frog(*right, 0.5f);
  engine::Ref<蛙变> frog = curse->Get<蛙变>();
  // Set before the curse's first frame, so the zero expected below is the curse's doing.
  right->batib2 = 3;
  Frames(2);
  EXPECT_TRUE(right->Isw());
  EXPECT_EQ(right->batib2, 0) << "a frog has no super armour";
  EXPECT_GT(right->jiansu, 0);
  EXPECT_GT(right->adddamagetime, 0);
  // Half a second is about 30 frames and two have passed, so 40 leaves some slack while still
  // failing if the curse never ends.
  ASSERT_NE(FramesUntilGone(frog, 40), -1);
  EXPECT_FALSE(right->Isw());
  EXPECT_EQ(right->anim->set_name(), "tester");
  EXPECT_NE(world.FindByName("puff(Clone)"), nullptr);
  Frames(1);
  EXPECT_GT(right->velocity_Y, 0) << "a grounded frog hops back into shape";
}

TEST_F(VictimStates, ASecondFrogCurseLeavesTheFirstRunning) {
  engine::Ref<蛙变> first = Frog(*right, 0.5f)->Get<蛙变>();
  Frames(2);
  // Ten times longer than the first: had it replaced or extended the first curse, the fighter
  // would still be a frog after the 40 frames allowed below.
  engine::Ref<蛙变> second = Frog(*right, 5.0f)->Get<蛙变>();
  Frames(2);
  EXPECT_FALSE(second) << "the curse does not stack";
  EXPECT_TRUE(first);
  EXPECT_TRUE(right->Isw()) << "the second curse restores nothing when it goes";
  // The puff marks a curse that ended by restoring its fighter, so the rejected one must not spawn
  // it.
  EXPECT_EQ(world.FindByName("puff(Clone)"), nullptr);
  ASSERT_NE(FramesUntilGone(first, 40), -1);
  EXPECT_FALSE(right->Isw());
}

TEST_F(VictimStates, AFrogCurseOutlastsItsTimeWhileHeldOrInvincible) {
  engine::Ref<蛙变> frog = Frog(*right, 0.1f)->Get<蛙变>();
  engine::Object* holder = world.CreateObject("holder");
  right->zhua = holder;
  // About five times the curse's 0.1 s, so only the hold can be keeping it alive.
  Frames(30);
  EXPECT_TRUE(frog) << "held";
  right->zhua = nullptr;
  // Invincibility starts before another frame runs, so there is no frame in which the expired
  // curse finds the fighter free.
  right->Invincible2 = 1;
  Frames(5);
  EXPECT_TRUE(frog) << "invincible";
  right->Invincible2 = 0;
  EXPECT_EQ(FramesUntilGone(frog, 3), 1);
}

TEST_F(VictimStates, ABurnMarkLastsAsLongAsTheVulnerability) {
  right->adddamagetime = 0.2f;
  engine::Ref<豪炎矢1> burn =
      SpawnOn(*right, "burn", R"({ "name": "burn", "components": [ { "class": "豪炎矢1" } ] })")
          ->Get<豪炎矢1>();
  Frames(5);
  EXPECT_TRUE(burn);
  const int frames = FramesUntilGone(burn, 30);
  // Together with the five frames above this makes at least 11 of the roughly 12 frames in 0.2 s.
  // A result of -1, a mark that never goes, fails here too.
  EXPECT_GE(frames, 6);

  right->adddamagetime = 5;
  burn = SpawnOn(*right, "burn", "")->Get<豪炎矢1>();
  Frames(3);
  // Almost 5 s were left, so going on the next frame shows that the mark reads the fighter's
  // current value and keeps no countdown of its own.
  right->adddamagetime = 0;  // cleansed
  EXPECT_EQ(FramesUntilGone(burn, 2), 1);
}

TEST_F(VictimStates, ARageMarkFollowsItsOwnSidesRage) {
  sys->r怒 = 1;
  engine::Ref<鲨鱼1> mark =
      SpawnOn(*right, "rage", R"({ "name": "rage", "components": [ { "class": "鲨鱼1" } ] })")->Get<鲨鱼1>();
  Frames(3);
  EXPECT_TRUE(mark);
  sys->r怒 = 0;
  // Both flags change between two frames, so the mark never sees a moment without any rage and
  // must tell the sides apart.
  sys->l怒 = 1;  // the other side's rage does not keep it
  EXPECT_EQ(FramesUntilGone(mark, 2), 1);
}

TEST_F(VictimStates, StatesGoQuietlyWithTheirFighter) {
  Freeze(*right, 2.0f);
  Frog(*right, 2.0f);
  Frames(3);
  // Both states are still running here, so they end through the fighter's removal and not through
  // their own timers.
  world.Destroy(right->object().Root());
  Frames(2);
  EXPECT_EQ(world.FindByName("puff(Clone)"), nullptr) << "nothing is left behind by a fighter that is gone";
}

TEST_F(VictimStates, StatesStandStillInATimeStop) {
  冻雪1* freeze = Freeze(*right, 0.5f);
  // The frog goes on the other fighter, so neither state can affect the other's countdown.
  engine::Ref<蛙变> frog = Frog(*left, 0.2f)->Get<蛙变>();
  Frames(2);
  const float ice_left = freeze->t, curse_left = frog->tim;
  system::timestop = 1000;  // the battle's time stop, at scale 0
  system::timescale = 0;
  Frames(60);
  EXPECT_FLOAT_EQ(freeze->t, ice_left);
  EXPECT_FLOAT_EQ(frog->tim, curse_left);
  EXPECT_TRUE(left->Isw());
  // Only timestop is cleared by hand. The frog's remaining time, under 0.2 s, can run out in these
  // 40 frames only if time flows again.
  system::timestop = 0;
  Frames(40);
  EXPECT_FALSE(frog);
}

}  // namespace
}  // namespace game
