// Scroll and summon effects spawned from the fighter, and the hit reactions that carry into later frames.
#include "battle_fixture.h"

namespace game {
namespace {

class LinkTest : public BattleFixture {
 public:
  /// A template whose root carries a link (and, for the panda, a follower template).
  void AddLinkTemplate(const std::string& name, const std::string& cls, const std::string& extra = "") {
    // The extra text is spliced in right after the quoted class name, so it has to begin with a
    // comma and hold whole JSON members; left empty, the component has its class alone.
    AddTemplate(
        name, R"({ "name": ")" + name + R"(", "components": [ { "class": ")" + cls + "\"" + extra + " } ] }");
  }
  // Looks at roots only, so an effect attached to a fighter is never found here. An object already
  // marked for destruction is passed over, and the first match wins.
  engine::Object* FindRoot(const std::string& name) {
    for (engine::Object* root : world.Roots())
      if (root->name == name && !root->PendingDestroy()) return root;
    return nullptr;
  }
};

TEST_F(LinkTest, AScrollEffectTakesTheSideAndTheOwnerAndFollowsWhenAttached) {
  AddLinkTemplate("effect", "Mjlr");
  scroll.mijuan = engine::Asset<engine::Template>(content.FindTemplate("effect"), "effect");
  scroll.isgen = true;
  right->mijuan = {&scroll, "scroll"};
  inf.gamemode = modes::kTrial;
  right->Mijuan2();
  // An attached effect is expected as the newest child, hence the last index. The count is tested
  // first because with no children the index would be 0 - 1.
  engine::Object* effect =
      right->object().ChildCount() ? right->object().Child(right->object().ChildCount() - 1) : nullptr;
  ASSERT_NE(effect, nullptr);
  auto* link = effect->Get<Mjlr>();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->lra);
  EXPECT_EQ(link->pl.TryGet(), right);
  EXPECT_TRUE(link->isadd) << "trial bonus flag in mode 9";
}

TEST_F(LinkTest, APandaSpawnsItsFollowerOnTheOwner) {
  AddLinkTemplate("follower", "Mjlr");
  AddLinkTemplate("panda", "熊猫", R"(, "bt": "follower")");
  no_summon.tongling = engine::Asset<engine::Template>(content.FindTemplate("panda"), "panda");
  left->Tongling2();
  world.Frame();
  engine::Object* panda = FindRoot("panda(Clone)");
  ASSERT_NE(panda, nullptr);
  EXPECT_EQ(panda->Get<熊猫>()->pl.TryGet(), left);
  // The panda itself stands among the roots, but its follower hangs under the fighter who
  // summoned, so the two are looked up in different places.
  engine::Object* follower = left->object().Child(left->object().ChildCount() - 1);
  ASSERT_EQ(follower->name, "follower(Clone)");
  EXPECT_EQ(follower->Get<Mjlr>()->pl.TryGet(), left);
  EXPECT_FALSE(follower->Get<Mjlr>()->lra);
}

TEST_F(LinkTest, ACardSpawnsTheThrownGroupWithTheSide) {
  AddTemplate("thrown", R"({ "name": "thrown", "components": [ { "class": "脱手" } ] })");
  sys->手里剑 = engine::Asset<engine::Template>(content.FindTemplate("thrown"), "thrown");
  left->手里剑 = true;
  left->mijuan = {&scroll, "scroll"};
  left->Mijuan();
  engine::Object* thrown = FindRoot("thrown(Clone)");
  ASSERT_NE(thrown, nullptr);
  EXPECT_FALSE(thrown->Get<脱手>()->lra);
}

TEST_F(LinkTest, AnArmedStandUpTurnsTheNextGroundedTypeTwoHitIntoAStandingStun) {
  auto* low = MakeAttack(false, {50, 0});
  low->type = 2;
  right->isstand = true;
  right->TakeDamage(100, 0.4f, 0, 0, 0, *low, 0, 0, 0);
  // The hit spends the armed flag, so one stand-up changes one hit only.
  EXPECT_FALSE(right->isstand);
  EXPECT_TRUE(right->anim->GetBool("Stand"));
  const float stun = right->jianga;
  world.Frame();
  // 0.4 is the stun passed to TakeDamage. It arrives in the next frame, which also takes its own
  // length off, so the net gain at 60 frames a second is about 0.4 - 0.017 = 0.383.
  EXPECT_NEAR(right->jianga, stun - world.time().FrameTime() + 0.4f, 1e-4f) << "the stun grows a frame later";
}

TEST_F(LinkTest, AnAirborneHitBouncesTheFighterWhenItIsDown) {
  auto* hit = MakeAttack(false, {50, 0});
  right->ReadyJump(0.6f, 0, nullptr);
  // The hit must land in the air to arm the bounce, so the jump gets five frames to leave the
  // ground and the assertion below stops the test if it has not.
  Frames(5);
  ASSERT_FALSE(right->Grounded());
  right->TakeDamage(100, 0, 0, 0, 0, *hit, 0, 0, 0);
  EXPECT_TRUE(right->tan);
  // Fall, lie down, and bounce once.
  bool bounced = false;
  // The limit of 120 frames makes a missing bounce fail the check below instead of looping
  // forever. Upward speed while in the lying state is what counts as a bounce.
  for (int k = 0; k < 120 && !bounced; ++k) {
    world.Frame();
    if (right->stateInfo.IsName("Dao") && right->velocity_Y > 0) bounced = true;
  }
  EXPECT_TRUE(bounced);
  // The bounce uses the flag up, so the fighter does not bounce again from the same hit.
  EXPECT_FALSE(right->tan);
}

TEST_F(LinkTest, TeleportsAlongTheFacingForTheComputer) {
  right->ai = true;
  engine::Object* spot = right->twinkle(*left->parentTrans, 0, 1);
  ASSERT_NE(spot, nullptr);
  EXPECT_FLOAT_EQ(spot->WorldPosition().x, 0.0f) << "facing left, it lands the distance to the left";
  world.input().KeyDown('d');
  world.Frame();
  engine::Object* ahead = left->twinkle(*right->parentTrans, 0.5f, 0);
  EXPECT_FLOAT_EQ(ahead->WorldPosition().x, 1.5f);
  EXPECT_EQ(ahead->WorldRotation().y, 0.0f);
}

}  // namespace
}  // namespace game
