// The battle system: time stops and the battle clock, input of both sides, points, the result code.
#include "battle_fixture.h"

namespace game {
namespace {

using SystemTest = BattleFixture;

TEST_F(SystemTest, TimeStopsKeepTheLongerStopUnlessAFullFreezeCutsIt) {
  // expect_left is the stop time remaining after the second call; scale and type are taken from
  // that call in every case, even when its duration is not.
  struct Case {
    const char* name;
    float tim;
    int type;
    float scale;
    float expect_left;
  };
  const Case cases[] = {
      {"a shorter slow stop keeps the running 2 s but takes its scale and clock", 0.5f, 1, 0.001f, 2.0f},
      {"a longer stop replaces it", 3.0f, 1, 0.001f, 3.0f},
      {"a full freeze replaces it in any case", 0.3f, 0, 0, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the same full freeze of 2 s. The time is set directly because a stop
    // left by the previous case could outlast it: after the 3 s case, for instance.
    system::timestop = 2;
    sys->TimeStop(2, 0, 0);
    sys->TimeStop(c.tim, c.type, c.scale);
    EXPECT_FLOAT_EQ(system::timestop, c.expect_left);
    EXPECT_FLOAT_EQ(system::timescale, c.scale);
    EXPECT_EQ(sys->stoptype, c.type);
  }
}

TEST_F(SystemTest, TheBattleClockFollowsTheStopType) {
  // In a type-1 stop the world stands at scale 0 while the battle clock still advances by 1/60 s a
  // frame.
  sys->TimeStop(1, 1, 0);
  world.Frame();
  EXPECT_EQ(world.time().scale(), 0.0f);
  EXPECT_FLOAT_EQ(sys->systemTime(), 1.0f / 60.0f) << "type 1 runs on unscaled time";
  const float cooldown = right->cdu = 5;
  world.Frame();
  EXPECT_LT(right->cdu, cooldown) << "cooldowns run through a type-1 stop";
  sys->TimeStop(1, 0, 0);
  world.Frame();
  EXPECT_EQ(sys->systemTime(), 0.0f);
  // Taken after the stop has begun, so the next frame must leave it exactly equal.
  const float tim = sys->tim;
  world.Frame();
  EXPECT_EQ(sys->tim, tim) << "the round timer stands in other stops";
  // A type-2 stop holds the battle clock at 0 even though its scale is slightly above zero; the
  // type decides, not the scale.
  sys->TimeStop(1, 2, 0.001f);
  EXPECT_EQ(sys->systemTime(), 0.0f);
  // Ending the stop by hand is enough: the next frame puts back scale 1 and type 0, and the clock
  // equals the frame time again.
  system::timestop = 0;
  world.Frame();
  EXPECT_EQ(world.time().scale(), 1.0f);
  EXPECT_EQ(sys->stoptype, 0);
  EXPECT_FLOAT_EQ(sys->systemTime(), world.time().FrameTime());
}

TEST_F(SystemTest, ATimeStopStandsWithoutFocus) {
  sys->TimeStop(1, 0, 0);
  world.SetFocus(false);
  // Ten unfocused frames take nothing off the 1 s; the six focused ones below take 6/60 = 0.1 s.
  Frames(10);
  EXPECT_FLOAT_EQ(system::timestop, 1);
  world.SetFocus(true);
  Frames(6);
  EXPECT_NEAR(system::timestop, 0.9f, 1e-4f);
}

TEST_F(SystemTest, ANewBattleStartsWithoutTheOldOnesTimeStop) {
  // Leaves 30 s in the static timer, which a new system would inherit unless it clears it.
  sys->TimeStop(30, 1, 0.001f);
  inf.istrain = true;  // no intro freeze either
  engine::Object* next = world.CreateObject("System");
  // Kept inactive while the component is added, so that the record is in place when activation
  // starts the battle. The stop is already cleared at that point, before any frame.
  next->SetActive(false);
  auto* battle = next->Add<system>();
  battle->inf = {&inf, "Information"};
  next->SetActive(true);
  EXPECT_EQ(system::timestop, 0.0f);
  EXPECT_EQ(battle->stoptype, 0);
  world.Frame();
  EXPECT_EQ(world.time().scale(), 1.0f);
  inf.istrain = false;
  engine::Object* third = world.CreateObject("System");
  third->SetActive(false);
  third->Add<system>()->inf = {&inf, "Information"};
  third->SetActive(true);
  EXPECT_FLOAT_EQ(system::timestop, 4) << "outside training, the intro freeze";
}

TEST_F(SystemTest, KeysOfBothSidesAndTheOnScreenFlags) {
  auto& input = world.input();
  // A key of 0 means that no key is pressed and only the on-screen flag counts.
  struct Case {
    const char* name;
    int key;
    bool flag_j;
    bool left, right;
  };
  const Case cases[] = {
      {"left bound key", 'j', false, true, false},
      {"left on-screen flag", 0, true, true, false},
      {"right digit", '1', false, false, true},
      {"right bound key", engine::keys::kPad0 + 1, false, false, true},
      {"nothing", 'x', false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys->j = c.flag_j;
    if (c.key) input.KeyDown(c.key);
    // A key press is read after a frame has passed, and the release below gets a frame too, so
    // that one case does not run into the next.
    world.Frame();
    EXPECT_EQ(sys->InputJ(false), c.left);
    EXPECT_EQ(sys->InputJ(true), c.right);
    if (c.key) input.KeyUp(c.key);
    world.Frame();
  }
  sys->j = false;
  // Key code 0 stands for an unset binding. Reporting that very code as down shows that the
  // binding is ignored, not just that the key happens to be up.
  keys.g1 = 0;
  input.KeyDown(0);
  world.Frame();
  EXPECT_FALSE(sys->InputG(true)) << "an unset binding reads as not pressed";
}

TEST_F(SystemTest, ActionsReadFalseInATimeStopAfterTheResultAndJInModeOne) {
  // The flags stay set to the end, so each false below comes from the time stop, the result or the
  // mode and not from a missing press.
  sys->u = sys->j = true;
  EXPECT_TRUE(sys->InputU(false));
  system::timestop = 0.5f;
  EXPECT_FALSE(sys->InputU(false));
  system::timestop = 0;
  system::stop = results::kDraw;
  EXPECT_FALSE(sys->InputU(false));
  EXPECT_EQ(sys->InputMoveX(false), 0.0f);
  system::stop = results::kRunning;
  // In this mode J is closed to both sides, on-screen flag and digit key alike, while U still
  // reads.
  inf.gamemode = modes::kRageArena;
  EXPECT_FALSE(sys->InputJ(false));
  world.input().KeyDown('1');
  world.Frame();
  EXPECT_FALSE(sys->InputJ(true));
  EXPECT_TRUE(sys->InputU(false));
}

TEST_F(SystemTest, UltimateInputNeedsPointsTimeAndTheSuperDiscount) {
  sys->o = true;
  // One point short of the cost of 4: refused at first, accepted once 超级 lowers the need to 3.
  system::laoyi = 3;
  sys->starttime = 3;
  EXPECT_FALSE(sys->InputO(false, 4));
  sys->超级 = true;
  EXPECT_TRUE(sys->InputO(false, 4));
  EXPECT_FALSE(sys->InputO1(false, 4)) << "no discount for the stop-time variant";
  // Spends at the same discount that InputO allowed, so the 3 points end at 0.
  sys->Aoyi(false, 4);
  EXPECT_EQ(system::laoyi, 0);
  system::laoyi = 4;
  // Now the points suffice, and only the waiting time can refuse: 2.9 s is just under the limit,
  // and 3 s below is enough.
  sys->starttime = 2.9f;
  EXPECT_FALSE(sys->InputO(false, 4)) << "not in the first 3 s";
  inf.istrain = true;
  EXPECT_TRUE(sys->InputO(false, 4)) << "training has no such wait";
  // A running stop closes the ordinary inputs, but the stop-time variant has to stay open.
  system::timestop = 1;
  inf.istrain = false;
  sys->starttime = 3;
  EXPECT_TRUE(sys->InputO1(false, 4)) << "the variant reads during a time stop";
  sys->Aoyi1(false, 4);
  EXPECT_EQ(system::laoyi, 0);
}

TEST_F(SystemTest, PointsAreCappedWithinTheFrame) {
  // Values beyond both ends are pulled back within one frame: 10 and 9 to the cap of 4, and with
  // 六豆 9 to 6. A negative count becomes 0.
  system::raoyi = 10;
  system::laoyi = 9;
  world.Frame();
  EXPECT_EQ(system::raoyi, 4);
  EXPECT_EQ(system::laoyi, 4);
  sys->六豆 = true;
  system::laoyi = 9;
  system::raoyi = -2;
  world.Frame();
  EXPECT_EQ(system::laoyi, 6);
  EXPECT_EQ(system::raoyi, 0);
}

TEST_F(SystemTest, MovementFollowsTheReboundDirectionKeysAndTheStick) {
  auto& input = world.input();
  // Rebinding a1 makes 'z' the left side's key for moving left, while the up arrow serves the
  // right side.
  keys.a1 = 'z';
  input.KeyDown('z');
  input.KeyDown(engine::keys::kUp);
  world.Frame();
  EXPECT_EQ(sys->InputMoveX(false), -1.0f);
  EXPECT_EQ(sys->InputMoveY(true), 1.0f);
  // From here the stick replaces the keys: 'z' is still held, yet x reads 1 and later 0.
  settings.isphone = true;
  engine::Object* stick = world.CreateObject("Stick");
  sys->js = stick->Add<JoyStick2>();
  // A diagonal gives a full step on both axes, not 0.7071 of one. The small tilt of 0.2 and 0.3
  // further down counts as no movement.
  sys->js->DirVector = {0.7071f, -0.7071f};
  EXPECT_EQ(sys->InputMoveX(false), 1.0f);
  EXPECT_EQ(sys->InputMoveY(false), -1.0f);
  sys->js->DirVector = {0.2f, 0.3f};
  EXPECT_EQ(sys->InputMoveX(false), 0.0f);
  EXPECT_EQ(sys->InputMoveY(false), 0.0f);
}

TEST_F(SystemTest, ResultCodeByHealthAndTimer) {
  struct Case {
    const char* name;
    // A tim of 0.001 s is shorter than a frame and so runs out in the one frame each case gets; 30
    // leaves the timer out of play.
    float left, right, tim;
    int expect;
  };
  const Case cases[] = {
      {"left down", 0, 100, 30, results::kRightWins},
      {"right down", 100, 0, 30, results::kLeftWins},
      {"both down", 0, 0, 30, results::kDraw},
      {"time over, left higher", 200, 100, 0.001f, results::kLeftWins},
      {"time over, right higher", 100, 200, 0.001f, results::kRightWins},
      {"a knock-out on the timer's last frame with equal health is a draw", 0, 0, 0.001f, results::kDraw},
      {"time over overrides a knock-out of the same frame", 0, 10, 0.001f, results::kRightWins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopened for each case, since the code set by the previous one would otherwise still stand.
    system::stop = results::kRunning;
    left->healtha = c.left;
    right->healtha = c.right;
    sys->tim = c.tim;
    world.Frame();
    EXPECT_EQ(system::stop, c.expect);
  }
  // The last case took a whole frame off 0.001 s, so the timer is held at 0 and does not go
  // negative.
  EXPECT_EQ(sys->tim, 0.0f);
  system::stop = results::kRunning;
  inf.istrain = true;
  left->healtha = 0;
  world.Frame();
  EXPECT_EQ(system::stop, results::kRunning) << "training never sets a result";
}

TEST_F(SystemTest, RoundTimeByMode) {
  struct Case {
    int mode;
    bool chaofan, train;
    float floor;
    float expect;
  };
  // Mode 7 depends on the floor, 250 at 150 but the usual 60.2 at 20. Training gives its
  // practically endless time whatever the mode.
  const Case cases[] = {{0, false, false, 0, 60.2f}, {0, true, false, 0, 90.2f},   {8, false, false, 0, 250},
                        {7, false, false, 150, 250}, {7, false, false, 20, 60.2f}, {9, false, false, 0, 200},
                        {6, false, true, 0, 999999}};
  for (const Case& c : cases) {
    inf.gamemode = c.mode;
    inf.ischaofan = c.chaofan;
    inf.istrain = c.train;
    bag.floor = c.floor;
    // Called directly and with no frame after it, so the time is compared before anything runs off
    // it.
    sys->Prepare();
    EXPECT_FLOAT_EQ(sys->tim, c.expect) << "mode " << c.mode;
  }
}

}  // namespace
}  // namespace game
