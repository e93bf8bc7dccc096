// The computer opponent on a fighter in a running battle: it reads the world and walks through the base.
#include "battle/battle_fixture.h"
#include "fighters/computer_opponent.h"

namespace game {
namespace {

class OpponentWorldTest : public BattleFixture {
 public:
  float mt = 0;
  int attacks = 0;

  void SetUp() override {
    left->ai = true;
    left->Speed = 2;
    left->on_tick = [this](TestFighter& self) {
      RunComputerOpponent(self, OpponentRowOf("Dovren"),
                          MovesOf(
                              self, [this] { ++attacks; }, [] {}, [] {}, [] {}),
                          mt);
    };
  }
};

TEST_F(OpponentWorldTest, WalksTowardsAFoeOutOfReach) {
  right->parentTrans->transform.position = {1.5f, 0.2f, 0};
  world.Frame();
  EXPECT_GT(left->rig->velocity.x, 0);
  EXPECT_GT(left->rig->velocity.y, 0);
  EXPECT_EQ(attacks, 0);
}

TEST_F(OpponentWorldTest, AttacksWithinReachUpToTheChainCap) {
  left->aix = 2, left->aiy = 0.3f;
  world.Frame();
  world.Frame();
  EXPECT_GT(attacks, 0);
  attacks = 0;
  left->anim->SetInteger("Attack", 3);
  world.Frame();
  EXPECT_EQ(attacks, 0);
}

}  // namespace
}  // namespace game
