// The computer opponent on a fighter in a running battle: it reads the world and walks through the base.
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "fighters/computer_opponent.h"
#include "fighters/shared/computer.h"

namespace game {
namespace {

// Runs the computer opponent from a fighter's own tick in a live battle, so its choices rest on
// real positions, cooldowns and animator values. The first fixture hands it a fixed row and counts
// attacks. The second goes through the hook that takes a ComputerMoves, recording callbacks by
// name and changing the values behind its pointers between frames.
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
  // Off in both x and y, so the walk has to be diagonal: both speeds come out positive.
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
  // Starts the count afresh, so that the capped frame alone is judged.
  attacks = 0;
  left->anim->SetInteger("Attack", 3);
  world.Frame();
  EXPECT_EQ(attacks, 0);
}

// Through the hook every fighter's Ai calls: the values a fighter hands over reach its row's gates.
class OpponentHookTest : public BattleFixture {
 public:
  float mt = 0, window = 0;
  int stage = 0, turned = 0;
  std::vector<std::string> calls;
  ComputerMoves moves;

  void SetUp() override {
    auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    moves = {.attack = record("attack"),
             .skill_u = record("uji"),
             .skill_i = record("iji"),
             .ultimate = record("aoyi"),
             .pause = &mt,
             .window = &window,
             .stage = &stage,
             .turned = &turned,
             .combo = record("combo")};
    left->ai = true;
    // Reads `moves` through `this` at each tick, so a test may change a field or callback after
    // SetUp and the next frame uses it.
    left->on_tick = [this](TestFighter& self) { RunComputerOpponent(self, moves); };
  }

  /// Runs one frame and gives what the opponent did, or "moved".
  std::string Frame() {
    calls.clear();
    world.Frame();
    std::string all;
    // Two calls in one frame join as "attack+uji", which no expected single name matches.
    for (const std::string& call : calls) all += (all.empty() ? "" : "+") + call;
    return all.empty() ? "moved" : all;
  }
};

TEST_F(OpponentHookTest, FinisherWindowReachesItsRow) {
  moves.fighter = "Quorm";
  left->aiodis = 4, left->aiodis2 = 0.3f, left->aydamage = 5000;
  left->cdu = 3;
  // Health of 4000 lies below the 5000 set as aydamage.
  right->healtha = 4000, right->tisheng = 10;
  system::Points(false) = 4;
  sys->tim = 40;
  window = 40;
  EXPECT_EQ(Frame(), "aoyi");
  // One below the clock as it stands now; at 40 against 40 the ultimate came.
  window = sys->tim - 1;
  EXPECT_EQ(Frame(), "moved");
  moves.window = nullptr;  // a fighter without a window never finishes this way
  EXPECT_EQ(Frame(), "moved");
}

TEST_F(OpponentHookTest, StageReachesItsRow) {
  moves.fighter = "Lumeth";
  left->aiidis = 3, left->aiidis2 = 0.3f;
  left->cdi = 4;
  stage = 1;
  EXPECT_EQ(Frame(), "iji");
  stage = 0;
  EXPECT_EQ(Frame(), "moved");
}

TEST_F(OpponentHookTest, TurnAtTheChainStepFlipsTheRoot) {
  moves.fighter = "Lumeth";
  left->aix = 2, left->aiy = 0.3f;
  left->anim->SetInteger("Attack", 2);
  // The recording callback alone would leave the animator at step 2. This one moves it to 3 during
  // the call, which is the change the turn depends on.
  moves.attack = [this] {
    calls.push_back("attack");
    left->anim->SetInteger("Attack", 3);
  };
  ASSERT_EQ(left->parentTrans->transform.rotation.y, 0);
  EXPECT_EQ(Frame(), "attack");
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(left->parentTrans->transform.rotation.y, 180);
}

}  // namespace
}  // namespace game
