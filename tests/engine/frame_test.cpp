// The frame as the rules rely on it: time, time scale 0, short presses, focus and fingers.
#include <gtest/gtest.h>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace engine {
namespace {

/// Records what each hook saw of time and input.
struct Watcher : Component {
  // Both vectors gain one entry per frame, so back() is what the latest frame reported.
  std::vector<float> tick_times, late_times;
  int physics_ticks = 0;
  int j_held_frames = 0;
  std::vector<bool> focus;
  static void Describe(Schema<Watcher>&) {}
  void Tick() override {
    tick_times.push_back(FrameTime());
    if (world().input().Held('j')) ++j_held_frames;
  }
  void LateTick() override { late_times.push_back(FrameTime()); }
  void PhysicsTick() override { ++physics_ticks; }
  void AppFocus(bool has) override { focus.push_back(has); }
};

class FrameTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared below, which gives content a finished
  // registry and world a finished content. Moving world above them would break that.
  FrameTest() : content(registry), world(registry, content, {}) {
    RegisterEngine(registry);
    registry.Register<Watcher>("Watcher");
    object = world.CreateObject("W");
    watcher = object->Add<Watcher>();
  }
  Registry registry;
  Content content;
  World world;
  Object* object = nullptr;
  Watcher* watcher = nullptr;
};

TEST_F(FrameTest, AtTimeScaleZeroHooksRunWithNoTimeAndPhysicsStandsWithItsMoveQueued) {
  auto* body = object->Add<Rigidbody>();
  world.Frame();
  world.time().SetScale(0);
  body->MovePosition({2, 1});
  // Ten frames give time for a stray step: physics_ticks must stay at 1 and the body at x 0
  // although a move to x 2 is waiting.
  for (int i = 0; i < 10; ++i) world.Frame();
  EXPECT_EQ(watcher->tick_times.back(), 0.0f);
  EXPECT_EQ(watcher->late_times.back(), 0.0f);
  EXPECT_EQ(watcher->physics_ticks, 1);  // only the first frame's step
  EXPECT_EQ(object->WorldPosition().x, 0.0f);
  world.time().SetScale(1);
  world.Frame();
  EXPECT_EQ(object->WorldPosition().x, 2.0f);  // the queued move happened on the first step after
  EXPECT_EQ(watcher->tick_times.back(), 1.0f / 60.0f);
}

TEST_F(FrameTest, APressShorterThanAFrameReadsAsHeldForOneFrame) {
  // Down and up both arrive before a frame runs, so the key is already up when Tick asks. The
  // input has to keep the press for one frame, and the second Frame shows that it then lets go.
  world.input().KeyDown('j');
  world.input().KeyUp('j');
  world.Frame();
  world.Frame();
  EXPECT_EQ(watcher->j_held_frames, 1);
}

TEST_F(FrameTest, LosingFocusReleasesKeysAndFingersAndTellsComponents) {
  world.input().KeyDown('j');
  world.input().PointerDown(1, {10, 10});
  world.Frame();
  EXPECT_TRUE(world.input().Held('j'));
  EXPECT_TRUE(world.focus());  // focus starts as true
  world.SetFocus(false);
  world.Frame();
  // No KeyUp or pointer release was sent, so the release can only come from the loss of focus.
  EXPECT_FALSE(world.input().Held('j'));
  EXPECT_FALSE(world.input().AnyPointerDown());
  // Exactly one call is expected: the true that focus starts with is not reported.
  EXPECT_EQ(watcher->focus, std::vector<bool>{false});
}

TEST_F(FrameTest, UpToFiveFingersWorkAtOnce) {
  // Six ids go down before the frame, one more than are kept.
  for (int id = 1; id <= 6; ++id) world.input().PointerDown(id, {static_cast<float>(id), 0});
  world.Frame();
  EXPECT_EQ(world.input().pointers().size(), 5u);
}

TEST_F(FrameTest, LoadingASceneSetsTheTimeScaleBackToOne) {
  content.AddScene("S", "s.lua", Data::array({Data{{"name", "A"}}}));
  world.time().SetScale(0.001f);
  world.LoadScene("S");
  EXPECT_EQ(world.time().scale(), 1.0f);
}

}  // namespace
}  // namespace engine
