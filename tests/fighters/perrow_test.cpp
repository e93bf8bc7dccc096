// Perrow as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/perrow/perrow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

// Plays one fighter's chain, skills, rockets and fountain in a small battle and follows the
// objects they leave on the stage. Living and Bursts gather those objects afresh from the world at
// each call, so a test sees what exists in that frame. Moves start by key press or by a direct
// event call, then frames run until a hit, a state or a time limit. Pointers to spawned components
// hold just while their object lives, so tests that outlast one keep an engine::Ref.
struct Battle : FighterBattle<Perrow> {
  /// The right one stands `apart` units ahead of the left one.
  explicit Battle(float apart = 1.4f) : FighterBattle<Perrow>("Perrow") { StandApart(apart); }
  /// The living top-level objects' components of a kind.
  template <class T>
  std::vector<T*> Living() {
    std::vector<T*> out;
    for (engine::Object* root : RootsWith<T>()) out.push_back(root->Get<T>());
    return out;
  }

  std::vector<engine::Object*> Bursts() {
    std::vector<engine::Object*> out;
    // Found by name and not by component, leaving out bursts already due to go.
    for (engine::Object* o : world.Roots())
      if (o->name == "perrow_burst(Clone)" && !o->PendingDestroy()) out.push_back(o);
    return out;
  }
};

TEST(Perrow, TheChainHasTwoOpenWindowsAndEndsOnTheThirdStep) {
  // Rows give state, step, clip position and the step expected after a press. Attack_a at 0.51
  // goes to 2, while at 0.5 and at 0.8 it stays at 1, so both ends of the window are shut.
  Battle b;
  b.ExpectChain({
      {"Attack_a", 1, 0.5f, 1},
      {"Attack_a", 1, 0.51f, 2},
      {"Attack_a", 1, 0.79f, 2},
      {"Attack_a", 1, 0.8f, 1},
      {"Attack_b", 2, 0.5f, 2},
      {"Attack_b", 2, 0.6f, 3},
      {"Attack_c", 3, 0.6f, 3},  // the last step
  });
}

TEST(Perrow, TheSkillsSetTheirCooldownsAndOnlyTheFountainGivesStealth) {
  struct Case {
    int key;
    const char* state;
    bool stealth;
  };
  for (const Case& c : {Case{'u', "Skill_u", false}, Case{'i', "Iji", true}}) {
    SCOPED_TRACE(c.state);
    Battle b(5);
    b.Press(c.key);
    EXPECT_EQ(b.left->skill > 0, true);
    EXPECT_FLOAT_EQ(c.key == 'u' ? b.left->cdu : b.left->cdi, c.key == 'u' ? b.left->ucd : b.left->icd);
    EXPECT_EQ(b.left->yinti2 > 0, c.stealth);
    b.Frames(3);
    EXPECT_TRUE(b.left->stateInfo.IsName(c.state));
    b.ExpectNoErrors();
  }
}

TEST(Perrow, TheGreatRocketSpendsFourPointsAndStopsTime) {
  Battle b(5);
  // One short of the price: the press must neither spend points nor stop time.
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 3) << "too few points: nothing";
  EXPECT_EQ(system::timestop, 0);
  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_NEAR(system::timestop, 0.8333333f, 0.02f);
  EXPECT_TRUE(b.left->scale) << "his clip runs through the stop";
  EXPECT_GT(b.left->jingang2, 0);
  std::vector<Per_aoyi*> rockets;
  // Ends at the first frame that has a rocket, and the cap of 60 keeps a missing one from hanging
  // the test.
  for (int k = 0; k < 60 && rockets.empty(); ++k) {
    b.world.Frame();
    rockets = b.Living<Per_aoyi>();
  }
  ASSERT_EQ(rockets.size(), 1u);
  EXPECT_FALSE(rockets[0]->lra);
  // Taken as the rocket appears. At 60 frames a second the whole stop is about 50 frames, so 150
  // leave at least 100 for the flight.
  const float health = b.right->healtha;
  b.Frames(150);  // the rest of the stop, then its flight
  EXPECT_LT(b.right->healtha, health);
  EXPECT_TRUE(b.Living<Per_aoyi>().empty()) << "gone when its flight is over";
  b.ExpectNoErrors();
}

TEST(Perrow, TheRocketBurstsTheFrameAfterItsHitWhereItHasGotTo) {
  Battle b(4);
  b.left->Useu();
  ASSERT_EQ(b.Living<Per_u>().size(), 1u);
  Per_u* rocket = b.Living<Per_u>()[0];
  EXPECT_FALSE(rocket->lra) << "the thrown group hands it his side";
  // A technique that can be copied: tagged, with its icon, and found again by its name in "Skill/".
  EXPECT_EQ(rocket->object().tag, "tuoshou");
  EXPECT_TRUE(rocket->Get<脱手>()->pic);
  EXPECT_NE(b.content.FindTemplate("Skill/perrow_u"), nullptr);
  const float health = b.right->healtha;
  int frame = 0;
  // Stops in the very frame the health drops, which is what lets the next checks tell that frame
  // from the one after.
  while (b.right->healtha == health && frame < 60) {
    b.world.Frame();
    ++frame;
  }
  ASSERT_LT(b.right->healtha, health) << "it reached the foe";
  EXPECT_TRUE(rocket->isz);
  EXPECT_TRUE(b.Bursts().empty()) << "no burst in the frame of the hit";
  // Must be read now: the rocket is gone after the next frame, and the pointer with it.
  const float hit_at = rocket->object().WorldPosition().x;
  b.world.Frame();
  const auto bursts = b.Bursts();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_GT(bursts[0]->WorldPosition().x, hit_at) << "it flew on for a frame";
  EXPECT_TRUE(b.Living<Per_u>().empty());
  // A few more frames would show a second burst if the hit were handled again.
  b.Frames(3);
  EXPECT_EQ(b.Bursts().size(), 1u) << "one burst only";
  b.ExpectNoErrors();
}

TEST(Perrow, ARocketThatMeetsNobodyGoesOutWithoutABurst) {
  // Forty units is beyond what the rocket covers before it goes out.
  Battle b(40);
  b.left->Useu();
  b.Frames(60);
  EXPECT_TRUE(b.Living<Per_u>().empty());
  EXPECT_TRUE(b.Bursts().empty());
  b.ExpectNoErrors();
}

/// Presses I and runs until the fountain is out; null if it never came.
Per_i* Fountain(Battle& b) {
  b.Press('i');
  // perw is his own hold on the fountain, so the wait ends once his clip has brought it out, or
  // after 30 frames.
  for (int k = 0; k < 30 && !b.left->perw; ++k) b.world.Frame();
  return b.left->perw.TryGet();
}

TEST(Perrow, AFountainThatHitsAtOnceHoldsAndPushesHimOnToTheBrace) {
  // At the default 1.4 units the foe stands within the fountain's reach.
  Battle b;
  const float health = b.right->healtha;
  Per_i* fountain = Fountain(b);
  ASSERT_NE(fountain, nullptr);
  EXPECT_EQ(&fountain->object().parent()->Get<Perrow>()->object(), &b.left->object()) << "kept on him";
  b.world.Frame();
  EXPECT_LT(b.right->healtha, health);
  EXPECT_TRUE(fountain->ia) << "the hit lit it in the same frame";
  EXPECT_TRUE(fountain->Get<engine::Animator>()->GetBool("is"));
  b.Frames(2);
  EXPECT_TRUE(b.left->stateInfo.IsName("Iji2")) << "the lighting is cut short";
  // Walking forward while it sprays takes him nowhere.
  b.keys.d1 = 'd';
  // Noted before the key goes down, so ten frames of walking would show as a changed x.
  const float x = b.left->parentTrans->WorldPosition().x;
  b.world.input().KeyDown('d');
  b.Frames(10);
  b.world.input().KeyUp('d');
  EXPECT_TRUE(fountain->ia);
  EXPECT_FLOAT_EQ(b.left->parentTrans->WorldPosition().x, x) << "he stands still while it sprays";
  b.ExpectNoErrors();
}

TEST(Perrow, WithNobodyNearTheFuseRunsOutThenItSpraysForItsTime) {
  Battle b(5);
  Per_i* fountain = Fountain(b);
  ASSERT_NE(fountain, nullptr);
  // The raw pointer must not be used once the fountain has burnt out; this reference turns false
  // instead and can still be asked.
  engine::Ref<engine::Object> held(&fountain->object());
  int waited = 0;
  while (!fountain->ia && waited < 60) {
    EXPECT_TRUE(b.left->stateInfo.IsName("Iji"));
    b.world.Frame();
    ++waited;
  }
  // 0.45 s at 60 frames a second is 27 frames, with 3 either way allowed.
  EXPECT_NEAR(waited, 0.45f * 60, 3) << "the fuse";
  b.Frames(2);
  EXPECT_TRUE(b.left->stateInfo.IsName("Iji2"));
  b.Frames(60);
  EXPECT_FALSE(held) << "it has burnt out";
  EXPECT_FALSE(b.left->perw);
  b.ExpectNoErrors();
}

TEST(Perrow, BeingHitOutOfHisIStatesPutsTheFountainOutAtOnce) {
  Battle b(5);
  Per_i* fountain = Fountain(b);
  ASSERT_NE(fountain, nullptr);
  engine::Ref<engine::Object> held(&fountain->object());
  b.left->jianga = 1;  // struck
  int frames = 0;
  while ((b.left->stateInfo.IsName("Iji") || b.left->stateInfo.IsName("Iji2")) && frames < 10) {
    b.world.Frame();
    ++frames;
  }
  ASSERT_FALSE(b.left->stateInfo.IsName("Iji"));
  // His hold is dropped in the frame he leaves the state; the object itself is checked one frame
  // later.
  EXPECT_FALSE(b.left->perw) << "the same frame step";
  b.world.Frame();
  EXPECT_FALSE(held);
  b.ExpectNoErrors();
}

}  // namespace
}  // namespace game
