// Jorvath as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/jorvath/jorvath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

struct Battle : FighterBattle<Jorvath> {
  Battle() : FighterBattle<Jorvath>("Jorvath") {}
  /// Plays the slam until the U object is out.
  void IntoTheSlam() {
    Press('u');
    // Stops as soon as the object exists, or after 40 frames without one, so callers must check uj
    // themselves.
    for (int k = 0; k < 40 && !left->uj; ++k) world.Frame();
  }
};

TEST(Jorvath, TheTemplateCarriesHisObjectsAndAnchors) {
  Battle b;
  Jorvath& j = *b.left;
  EXPECT_TRUE(j.a3 && j.uji && j.iji && j.qha && j.aoyi1 && j.aoyi2 && j.iji2 && j.uji2);
  // An anchor hanging anywhere but on his body would stay behind when he moves, and what is
  // spawned there would appear in the wrong place.
  for (engine::Object* anchor : {j.a3where.TryGet(), j.ujiwhere.TryGet(), j.ijiwhere.TryGet(),
                                 j.qhawhere.TryGet(), j.a1where.TryGet(), j.a2where.TryGet()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &j.object()) << anchor->name << " moves with his body";
  }
  EXPECT_FLOAT_EQ(j.maxneng, 5) << "the energy bar is the strengthen window";
  EXPECT_NE(j.object().Get<AoyiPicture>(), nullptr);
  EXPECT_TRUE(j.skillphoto);
  for (const char* name : {"Hitbox_a", "Hitbox_b"}) {
    engine::Object* hitbox = j.object().Find(name);
    ASSERT_NE(hitbox, nullptr) << name;
    EXPECT_NE(hitbox->Get<Attack>(), nullptr) << name;
    // The colliders must start switched off, or he would strike just by standing near somebody.
    EXPECT_FALSE(hitbox->Get<engine::Collider>()->enabled()) << name;
  }
}

TEST(Jorvath, EitherSkillOpensTheWindowForOneStrengthenedStrike) {
  for (int key : {'u', 'i'}) {
    Battle b;
    Jorvath& j = *b.left;
    b.Press(key);
    ASSERT_TRUE(b.FramesUntil(j, key == 'u' ? "Jor_u" : "Jor_i"));
    b.Frames(10);
    // Ten frames into the skill a running countdown would already show about 4.83, so exactly 5
    // proves that it is held full.
    EXPECT_FLOAT_EQ(j.qh, 5) << "full while the skill plays";
    ASSERT_TRUE(b.FramesUntil(j, "Idle"));
    b.Frames(30);
    // The 31 is the frame that reached Idle plus the thirty after it: 5 - 31 / 60 is about 4.48.
    // The tolerance of 0.05 allows three frames either way.
    EXPECT_NEAR(j.qh, 5 - 31.0f / 60, 0.05f) << "then it runs down";
    // Taken before the frame, because the bar is written ahead of the countdown and so trails the
    // window by one frame.
    const float before = j.qh;
    b.world.Frame();
    EXPECT_FLOAT_EQ(j.nengliang, before) << "the bar shows the window as it was before the frame's countdown";

    b.Press('j');
    EXPECT_EQ(j.qh, 0) << "the strike empties the window";
    EXPECT_EQ(j.hitCount, 0) << "and leaves the chain alone";
    ASSERT_TRUE(b.FramesUntil(j, "Strengthened", 5));
    ASSERT_TRUE(b.FramesUntil(j, "Idle"));
    b.Press('j');
    EXPECT_EQ(j.hitCount, 1) << "the next J is the chain again";
  }
}

TEST(Jorvath, TheWindowWaitsWhileHeCannotAct) {
  Battle b;
  Jorvath& j = *b.left;
  j.qh = 3;
  j.jianga = 0.5f;  // stunned: the base gate refuses
  // Called directly, so the stun has no time to run down. A refused strike must cost nothing: the
  // window keeps its 3 seconds, the animator flag stays clear and the chain does not advance.
  j.HandleAttack();
  EXPECT_FLOAT_EQ(j.qh, 3);
  EXPECT_FALSE(j.anim->GetBool("Strengthen"));
  EXPECT_EQ(j.hitCount, 0);
}

TEST(Jorvath, TheWindowRunsOutToZero) {
  Battle b;
  // One frame leaves 0.02 - 0.0167 = 0.0033 and the next would go below zero, so the exact 0 after
  // three frames shows that the countdown stops there.
  b.left->qh = 0.02f;
  b.Frames(3);
  EXPECT_EQ(b.left->qh, 0);
  b.Press('j');
  EXPECT_EQ(b.left->hitCount, 1);
}

TEST(Jorvath, TheEnhancedModeSpawnsTheOtherSkillObjects) {
  struct Case {
    bool enhanced;
    const char* u;
    const char* i;
  };
  for (const Case& c :
       {Case{false, "jorvath_u", "jorvath_i"}, Case{true, "jorvath_u_enhanced", "jorvath_i_enhanced"}}) {
    Battle b;
    b.inf->ischaofan = c.enhanced;
    // On the left side lra is false, which a forgotten assignment could also give; on the right it
    // has to be set to true.
    Jorvath& j = *b.right;  // the right side, so the sides are not the default
    j.UseUji();
    ASSERT_TRUE(j.uj);
    // Spawned objects carry their template's name with "(Clone)" added, so the name tells which of
    // the two templates was used.
    EXPECT_EQ(j.uj->name, std::string(c.u) + "(Clone)");
    EXPECT_EQ(j.uj->parent(), j.ujiwhere.TryGet()) << "it stays under its anchor";
    EXPECT_TRUE(j.uj->Child(0)->Get<lr>()->lra) << "its child 0 takes his side";

    j.UseIji();
    // Unlike the U object, which hangs under its anchor, this one is thrown free and is therefore
    // looked for among the world's roots.
    const auto thrown = b.RootsWith<Jor_i>();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0]->name, std::string(c.i) + "(Clone)");
    EXPECT_TRUE(thrown[0]->Get<脱手>()->lra);
    // It can be copied: the same technique stands in "Skill/" under its own name, with its icon.
    const engine::Template* copy = b.content.FindTemplate(std::string("Skill/") + c.i);
    ASSERT_NE(copy, nullptr);
    // Spawned straight from the template, without any fighter, to see that the copy carries its
    // components by itself.
    engine::Object* copied = b.world.Spawn(*copy);
    EXPECT_NE(copied->Get<Jor_i>(), nullptr);
    ASSERT_NE(copied->Get<脱手>(), nullptr);
    EXPECT_TRUE(copied->Get<脱手>()->pic);
    b.inf->ischaofan = false;
  }
}

TEST(Jorvath, TheSlamsObjectLastsAsLongAsTheSlam) {
  Battle b;
  Jorvath& j = *b.left;
  b.IntoTheSlam();
  ASSERT_TRUE(j.uj);
  // A second reference is needed because the fighter clears his own when the slam ends; this one
  // still tells whether the object itself has gone.
  engine::Ref<engine::Object> crack = j.uj;
  // U held early in the slam does nothing.
  b.world.input().KeyDown('u');
  b.world.Frame();
  EXPECT_TRUE(j.stateInfo.IsName("Jor_u"));
  EXPECT_LT(j.stateInfo.normalized_time, 0.35f);
  // Held past the slam's middle, it ends at once; the crack goes when the state does.
  for (int k = 0; k < 30 && j.stateInfo.IsName("Jor_u"); ++k) b.world.Frame();
  b.world.input().KeyUp('u');
  EXPECT_TRUE(j.stateInfo.IsName("Idle"));
  EXPECT_LT(j.stateInfo.normalized_time, 0.5f) << "long before the clip would have ended";
  // The crack is taken away on the frame after the state is left. It may then be gone already or
  // only marked for destruction, and both count.
  b.world.Frame();
  EXPECT_FALSE(j.uj);
  EXPECT_TRUE(!crack || crack->PendingDestroy());
}

TEST(Jorvath, TheQuakeStopsTimeForAMomentWithTheClockStill) {
  Battle b;
  // The quake costs 4 points: with 3 the press must leave them untouched, and with 4 it takes them
  // all.
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 3) << "too few points: nothing";
  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_NEAR(system::timestop, 0.25f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 0);
  EXPECT_GT(b.left->jingang2, 0);
  EXPECT_TRUE(b.left->scale);
  for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
}

TEST(Jorvath, ThePillarsRiseOneAfterAnotherOnHisSide) {
  Battle b;
  b.right->object().parent()->SetWorldPosition({30, -0.27f, 0});  // out of the way
  Jorvath& j = *b.left;
  j.UseIji();
  const auto thrown = b.RootsWith<Jor_i>();
  ASSERT_EQ(thrown.size(), 1u);
  engine::Object& line = *thrown[0];
  const float tim = line.Get<Jor_i>()->tim;
  ASSERT_GT(tim, 0);
  // Counts the points that have at least one child, that is, those where a pillar already stands;
  // each comparison adds 0 or 1.
  auto placed = [&] {
    int n = 0;
    for (std::size_t k = 0; k < line.ChildCount(); ++k) n += line.Child(k)->ChildCount() > 0;
    return n;
  };
  b.world.Frame();
  EXPECT_EQ(placed(), 1);
  // Turns the delay into the nearest whole number of frames: a delay of 0.1 would give 6 + 0.5,
  // cut down to 6.
  const int step = static_cast<int>(tim * 60 + 0.5f);
  b.Frames(step);
  EXPECT_EQ(placed(), 2);
  // Runs a full delay for every point, although two pillars already stand, so that a surplus
  // pillar would have time to show up.
  b.Frames(step * static_cast<int>(line.ChildCount()));
  EXPECT_EQ(placed(), static_cast<int>(line.ChildCount())) << "one under each point, no more";
  // The first pillar's box is the wide one; the rest are alike.
  const auto* first = line.Child(0)->Child(0)->Get<engine::BoxCollider>();
  const auto* second = line.Child(1)->Child(0)->Get<engine::BoxCollider>();
  EXPECT_NEAR(first->size.x, 3.150022f, 1e-4f);
  EXPECT_NEAR(first->offset.x, -0.793488f, 1e-4f);
  EXPECT_NEAR(second->size.x, 1.909827f, 1e-4f);
  EXPECT_NEAR(second->offset.x, -0.1733907f, 1e-4f);
  EXPECT_NEAR(second->offset.y, -0.4117217f, 1e-4f);
  EXPECT_FALSE(line.Child(1)->Child(0)->Get<lr>()->lra);
  EXPECT_EQ(line.Child(1)->Child(0)->tag, "tuoshou") << "a copyable technique's hitbox";
}

TEST(Jorvath, TheQuakeHitsOnEveryBlowAndLeavesRocksBehind) {
  Battle b;
  const float health = b.right->healtha;
  // Called directly, which skips the points and the stopped time of the real ultimate and leaves
  // just the quake to measure.
  b.left->UseAoyi2();
  auto quakes = b.RootsWith<Jor_aoyi>();
  ASSERT_EQ(quakes.size(), 1u);
  // The quake destroys itself, so the loop below watches it through a reference that turns empty
  // instead of a plain pointer that would dangle.
  engine::Ref<engine::Object> quake = quakes[0];
  const float life = quake->Get<Jor_aoyi>()->time;
  int blows = 0, frames = 0;
  float last = health;
  for (; frames < 120 && quake; ++frames) {
    b.world.Frame();
    // Hit-stop left over from one blow would keep the next from landing and make the count too
    // low.
    b.right->jianzhen = 0;  // no hit-stop between blows, so each one can land
    // Any drop in health within a frame counts as one blow, whatever its size.
    if (b.right->healtha < last) ++blows;
    last = b.right->healtha;
  }
  EXPECT_EQ(blows, 3) << "once each time its box comes on";
  EXPECT_FALSE(quake) << "gone once its time is spent";
  // The lifetime is in seconds, so 60 frames each, with two frames of slack for the spawn and the
  // removal.
  EXPECT_NEAR(frames, life * 60, 2);
  bool rocks = false;
  for (engine::Object* root : b.world.Roots()) rocks |= root->name == "jorvath_rockfall(Clone)";
  EXPECT_TRUE(rocks);
}

TEST(Jorvath, TheComputerPlaysHisRowWithHisOwnStarters) {
  Battle b;
  const auto& call = b.ComputerPressesU();
  EXPECT_EQ(call.row, "Jorvath");
  // The call must receive the address of this fighter's own pause timer, not a copy of its value,
  // so the pointers are compared.
  EXPECT_EQ(call.pause, &b.left->mt);
  EXPECT_TRUE(b.FramesUntil(*b.left, "Jor_u", 5)) << "its U is his own slam";
}

}  // namespace
}  // namespace game
