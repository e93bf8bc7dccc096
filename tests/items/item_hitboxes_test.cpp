// The scrolls whose effect is an attack object, as the game builds them: their real templates, used by
// Dovrens in a small battle from the real content.
#include "items/item_hitboxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "fighters/dovren/dovren.h"
#include "fighters/fighter_battle.h"
#include "items/victim_states.h"

namespace game {
namespace {

// Uses the attack scrolls from the real content and checks what they do to the foe, to the owner
// and to the camera. Use puts the record in the owner's hand and calls the clip's event itself, so
// no animation has to play first. The frame helpers then run the world until an effect shows.
// Fighters start at 34000 health, and a drop below that is how the tests notice the first hit.
struct Battle : FighterBattle<Dovren> {
  Battle() : FighterBattle<Dovren>("Dovren") {}

  /// Uses the scroll `record` as its clip's event does: its template appears at the owner's feet.
  engine::Object* Use(Player& owner, const std::string& record) {
    owner.mijuan = {content.Record<MijuanInformation>(record), record};
    EXPECT_TRUE(owner.mijuan) << record;
    owner.Mijuan2();
    return world.FindByName(owner.mijuan->mijuan.name() + "(Clone)");
  }
  /// The children of a fighter's body that were spawned from the template `name`.
  static int Marks(Player& fighter, const std::string& name) {
    int count = 0;
    // A child waiting to be destroyed may still be in the list, so it is left out; otherwise a
    // mark that has ended would be counted.
    for (const auto& child : fighter.object().children())
      if (child->name == name + "(Clone)" && !child->PendingDestroy()) ++count;
    return count;
  }
  /// Frames until `done` holds, at most `limit`; the frame count, or -1.
  int FramesUntil(const std::function<bool()>& done, int limit) {
    // The condition is read after each frame and not before the first, so one that already holds
    // returns 1. This name also hides the inherited FramesUntil that waits for an animation state.
    for (int k = 1; k <= limit; ++k) {
      world.Frame();
      if (done()) return k;
    }
    return -1;
  }
  /// Counts the frames in which `fighter` lost health over `frames` frames.
  int HitsOver(Player& fighter, int frames) {
    int hits = 0;
    // Each frame is compared with the one before, so two hits in the same frame count as one, and
    // hits that landed before the call are not counted.
    float health = fighter.healtha;
    for (int k = 0; k < frames; ++k) {
      world.Frame();
      if (fighter.healtha < health) ++hits;
      health = fighter.healtha;
    }
    return hits;
  }
};

// One case a scroll (each its own test, so that a slow build times each alone).
struct StrikeCase {
  const char* tag;                        ///< the test's name
  const char* record;                     ///< the scroll
  std::function<bool(Player& foe)> left;  ///< what it leaves on the foe
};

class EachScrollStrikes : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(EachScrollStrikes, TheFoeFromEitherSide) {
  const StrikeCase& c = GetParam();
  // Both directions are tried because the scroll has to mirror its reach and choose its victims by
  // the owner's side.
  for (bool from_right : {false, true}) {
    SCOPED_TRACE(std::string(c.record) + (from_right ? " from the right" : " from the left"));
    Battle b;
    Player& owner = from_right ? static_cast<Player&>(*b.right) : *b.left;
    Player& foe = from_right ? static_cast<Player&>(*b.left) : *b.right;
    const float own_health = owner.healtha;
    ASSERT_NE(b.Use(owner, c.record), nullptr);
    EXPECT_NE(b.FramesUntil([&] { return foe.healtha < 34000; }, 40), -1) << "it hurts the foe";
    // The first loss of health may come before the lasting effect has been set up, so a few frames
    // pass before it is read.
    b.Frames(4);
    EXPECT_TRUE(c.left(foe));
    EXPECT_EQ(owner.healtha, own_health) << "never its owner";
    // The template and what it spawned go by themselves.
    b.Frames(60 * 8);
    EXPECT_EQ(b.world.FindByName(owner.mijuan->mijuan.name() + "(Clone)"), nullptr);
  }
}

// The last argument names each test by its tag, since GoogleTest accepts only ASCII letters,
// digits and underscores there and the record names are not ASCII. The conditions read a few
// frames after the hit, so those on timers ask for a lower bound and not for an exact value.
INSTANTIATE_TEST_SUITE_P(
    ItemHitboxes, EachScrollStrikes,
    ::testing::Values(
        StrikeCase{"Freeze", "霜灯·冻雪",
                   [](Player& foe) { return Battle::Marks(foe, "冻雪2") == 1 && foe.zhua; }},
        StrikeCase{"Seal", "符阵·封印",
                   [](Player& foe) { return foe.fengyin > 3 && Battle::Marks(foe, "seal_mark") == 1; }},
        StrikeCase{"Pin", "竹签·扦插",
                   [](Player& foe) { return Battle::Marks(foe, "pin_mark") == 1 && foe.zhuaa > 0; }},
        StrikeCase{"Dispel", "净灯·散", [](Player& foe) { return foe.batib2 == 0; }},
        StrikeCase{"Frog", "纸蛙·蛙变", [](Player& foe) { return foe.Isw(); }},
        StrikeCase{"Burn", "火灯矢·豪炎矢",
                   [](Player& foe) { return foe.adddamagetime > 5 && Battle::Marks(foe, "burn_mark") == 1; }},
        StrikeCase{"Drain", "驱邪·除魔", [](Player& foe) { return foe.healtha < 34000; }}),
    [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.tag); });

TEST(ItemHitboxes, TheComputerReachesForEachScrollWithinItsReach) {
  for (const char* record :
       {"霜灯·冻雪", "符阵·封印", "竹签·扦插", "净灯·散", "纸蛙·蛙变", "火灯矢·豪炎矢", "驱邪·除魔"}) {
    SCOPED_TRACE(record);
    Battle b;
    b.right->mijuan = {b.content.Record<MijuanInformation>(record), record};
    b.right->ai = true;
    // Nothing here uses the scroll by hand: its cooldown rises above 0 only if the computer
    // decides to use it, within 600 frames.
    EXPECT_NE(b.FramesUntil([&] { return b.right->mijuancd > 0; }, 60 * 10), -1);
  }
}

TEST(ItemHitboxes, SwitchingTheColliderOffLetsItHitAgainButTheFrogBitesOnce) {
  const struct {
    const char* record;
    bool again;
  } cases[] = {{"竹签·扦插", true},
               {"净灯·散", true},
               {"火灯矢·豪炎矢", true},
               {"驱邪·除魔", true},
               {"纸蛙·蛙变", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    Battle b;
    // Goes through the link on the scroll's root to the attack object, whose collider is the one
    // to switch.
    lr& attack = *b.Use(*b.left, c.record)->Get<Mjlr>()->mj;
    ASSERT_NE(b.FramesUntil([&] { return b.right->healtha < 34000; }, 40), -1);
    auto* box = attack.Get<engine::Collider>();
    box->SetEnabled(false);
    // The world has to run once with the collider off. Switched off and on within one frame, the
    // change could pass unnoticed and no new contact would begin.
    b.world.Frame();
    box->SetEnabled(true);
    EXPECT_EQ(b.HitsOver(*b.right, 3), c.again ? 1 : 0);
  }
}

TEST(ItemHitboxes, AFreezeOnAFighterHeldElsewhereOnlyPushesIt) {
  Battle b;
  engine::Object* holder = b.world.CreateObject("holder");
  // Any object in this reference counts as a hold, so a plain one is enough to stand for another
  // fighter's grab. It must still be the holder at the end.
  b.right->zhua = holder;
  b.Use(*b.left, "霜灯·冻雪");
  b.Frames(30);
  EXPECT_EQ(b.right->healtha, 34000) << "no damage";
  EXPECT_EQ(Battle::Marks(*b.right, "冻雪2"), 0) << "no ice";
  EXPECT_EQ(b.right->zhua.TryGet(), holder);
}

TEST(ItemHitboxes, TheSealFlaresTwiceMarksOnceAndLetsTheCameraGo) {
  Battle b;
  engine::Object* camera = b.world.FindWithTag("Camera");
  auto* follow = camera->Add<CameraFollow>();
  auto* zoom = camera->Add<CameraZoom>();
  b.world.Frame();
  // Both flags are raised by hand after the components' first frame, so that the seal has
  // something to release.
  follow->isg = zoom->iszoom = true;
  engine::Ref<engine::Object> seal = b.Use(*b.left, "符阵·封印");
  EXPECT_EQ(b.HitsOver(*b.right, 60), 2) << "its collider goes on twice: two hits";
  EXPECT_EQ(Battle::Marks(*b.right, "seal_mark"), 1);
  EXPECT_TRUE(follow->isg && zoom->iszoom);
  // The flags still held after 60 frames, so the release falls in the 30 frames that follow.
  ASSERT_NE(b.FramesUntil([&] { return !follow->isg; }, 30), -1) << "its clip releases the camera";
  EXPECT_FALSE(zoom->iszoom);
}

TEST(ItemHitboxes, ThePinHoldsAtItsSpotAndLetsGoOnlyWhenItsTimeIsUp) {
  Battle b;
  engine::Object* scroll = b.Use(*b.left, "竹签·扦插");
  auto* pin = scroll->Find("Pin")->Get<扦插>();
  engine::Object* spot = scroll->Find("Spot");
  ASSERT_NE(b.FramesUntil([&] { return pin->z; }, 30), -1);
  // Leaves time for the pinned foe to be brought to the spot before his position is compared with
  // it.
  b.Frames(20);
  engine::Object& root = *b.right->parentTrans;
  EXPECT_NEAR(root.WorldPosition().x, spot->WorldPosition().x, 0.05) << "held on the spot";
  EXPECT_FALSE(root.FacesRight()) << "turned to face the caster";
  EXPECT_EQ(b.right->zhua.TryGet(), &pin->object());
  // Nothing lets go while a little time is left; at 0 the pinned foe hops free.
  ASSERT_NE(b.FramesUntil([&] { return pin->tim <= pin->kLetGoSoon; }, 200), -1);
  // The early threshold has been passed here, yet time is left: the foe must still be held, which
  // rules out a release at the threshold.
  b.Frames(2);
  ASSERT_GT(pin->tim, 0);
  EXPECT_EQ(b.right->zhua.TryGet(), &pin->object());
  // An exact comparison works because the timer stops at 0 and does not go below it. The hold must
  // be gone in that same frame.
  ASSERT_NE(b.FramesUntil([&] { return pin->tim == 0; }, 10), -1);
  EXPECT_FALSE(b.right->zhua);
  EXPECT_GT(b.right->velocity_Y, 0);
}

TEST(ItemHitboxes, TheDispelCleansesItsOwnerAndBreaksTheFoesArmourAndRage) {
  Battle b;
  b.left->jiansu = b.left->adddamagetime = 5;
  b.right->batib2 = 5;
  b.sys->l怒 = b.sys->r怒 = 9;
  b.Use(*b.left, "净灯·散");
  // One frame is enough for the owner's cleansing, which does not wait for the attack to land; the
  // foe's losses are read only after the hit.
  b.world.Frame();
  EXPECT_EQ(b.left->jiansu, 0);
  EXPECT_EQ(b.left->adddamagetime, 0);
  ASSERT_NE(b.FramesUntil([&] { return b.right->healtha < 34000; }, 30), -1);
  EXPECT_EQ(b.right->batib2, 0);
  EXPECT_EQ(b.sys->r怒, 0) << "the foe's side";
  // Rage runs down by itself. From 9, at most 31 frames take off about 0.52, so a value above 8
  // means the scroll left this side alone.
  EXPECT_GT(b.sys->l怒, 8) << "not its own";
}

TEST(ItemHitboxes, TheFrogTurnsOnlyTheFirstFoeItMeetsAndOnlyWhenNothingHoldsHim) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "the first foe is held" : "nothing holds him");
    Battle b;
    // Stands further along the same line, so the frog meets him second.
    Dovren* behind = b.Spawn(true, {2.4f, -0.27f});
    b.world.Frame();
    engine::Object* holder = b.world.CreateObject("holder");
    if (held) b.right->zhua = holder;
    b.Use(*b.left, "纸蛙·蛙变");
    b.Frames(60);
    EXPECT_LT(b.right->healtha, 34000);
    EXPECT_LT(behind->healtha, 34000) << "it hurts whoever it meets";
    EXPECT_EQ(b.right->Isw(), !held);
    // True in both rounds: when the first foe is held and escapes the curse, it is not passed on
    // to the next one.
    EXPECT_FALSE(behind->Isw()) << "but curses only the first";
  }
}

TEST(ItemHitboxes, TheDrainTakesOnePointWhateverItHits) {
  Battle b;
  Dovren* beside = b.Spawn(true, {1.6f, -0.27f});
  b.world.Frame();
  // Both sides start equal, so the loss shows whose points were taken. Three strikes on one foe
  // and a hit on another still bring 3 down to 2 and not lower.
  system::raoyi = system::laoyi = 3;
  b.Use(*b.left, "驱邪·除魔");
  EXPECT_EQ(b.HitsOver(*b.right, 60), 3) << "three strikes";
  EXPECT_LT(beside->healtha, 34000);
  EXPECT_EQ(system::raoyi, 2) << "one point in all";
  EXPECT_EQ(system::laoyi, 3);
}

TEST(ItemHitboxes, TheFreezeScrollsStarsSetTheIceTime) {
  Battle b;
  // These three settings make the match ranked against the computer; outside it the star would not
  // choose the value.
  b.inf->isget = b.inf->isai = true;
  b.inf->gamemode = 1;
  MijuanInformation* freeze = b.content.Record<MijuanInformation>("霜灯·冻雪");
  // Changes the content's own entry, the same one that Use looks up, so it has to happen before
  // the scroll is used.
  freeze->data.star = 4;
  b.Use(*b.left, "霜灯·冻雪");
  ASSERT_NE(b.FramesUntil([&] { return Battle::Marks(*b.right, "冻雪2") == 1; }, 30), -1);
  b.world.Frame();
  冻雪1* ice = b.right->object().Find("冻雪2(Clone)")->Get<冻雪1>();
  // Four stars give 1.8 s of ice, and one frame has run since it appeared: 1.8 - 1/60, about
  // 1.783.
  EXPECT_NEAR(ice->t, 1.8f - engine::Time::kStep, 1e-4);
}

}  // namespace
}  // namespace game
