/*
 * Tries out references that notice the destruction of their target, and coroutines advanced by
 * hand. No engine loop runs: the tests destroy the objects and call Step with made-up clock values
 * themselves, so each outcome follows from those calls alone.
 */
#include "engine/ref.h"

#include <gtest/gtest.h>

#include "engine/routine.h"

namespace engine {
namespace {

struct Thing : Tracked {
  int value = 7;
};

TEST(Ref, ReadsEmptyOnceItsTargetIsGoneAndThrowsOnUse) {
  Ref<Thing> ref;
  {
    Thing thing;
    ref = Ref<Thing>(&thing);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->value, 7);
  }
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.TryGet(), nullptr);
  EXPECT_THROW((void)ref->value, EmptyReference);
  EXPECT_TRUE(ref == Ref<Thing>());
}

TEST(RefSet, KeepsInsertionOrderAndForgetsTheDead) {
  auto a = std::make_unique<Thing>();
  auto b = std::make_unique<Thing>();
  auto c = std::make_unique<Thing>();
  RefSet<Thing> set;
  EXPECT_TRUE(set.Add(c.get()));
  EXPECT_TRUE(set.Add(a.get()));
  // The duplicate is refused and c keeps its first place, so the order is c, a, b, and then c, b
  // once a dies.
  EXPECT_FALSE(set.Add(c.get()));
  EXPECT_TRUE(set.Add(b.get()));
  a.reset();
  auto living = set.Snapshot();
  ASSERT_EQ(living.size(), 2u);
  EXPECT_EQ(living[0].TryGet(), c.get());
  EXPECT_EQ(living[1].TryGet(), b.get());
  EXPECT_EQ(set.Count(), 2u);
  EXPECT_TRUE(set.Remove(c.get()));
  EXPECT_FALSE(set.Contains(c.get()));
}

// The coroutine holds a reference, not a copy, so the counter must outlive the routine.
Routine CountFrames(int& counter, float seconds) {
  counter = 1;
  co_await Seconds(seconds);
  counter = 2;
  co_await NextFrame();
  counter = 3;
}

TEST(Routine, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
  int counter = 0;
  Routine routine = CountFrames(counter, 0.05f);
  routine.Begin();
  EXPECT_EQ(counter, 1);
  const RoutineClock frame{1.0f / 60.0f, 1.0f / 60.0f};
  EXPECT_TRUE(routine.Step(frame));  // 1 frame of 3
  EXPECT_TRUE(routine.Step(frame));
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(routine.Step(frame));  // third frame: 0.05 s passed
  EXPECT_EQ(counter, 2);
  EXPECT_FALSE(routine.Step(frame));
  EXPECT_EQ(counter, 3);
  EXPECT_TRUE(routine.Done());
}

TEST(Routine, ScaledWaitsStandAtTimeScaleZero) {
  int counter = 0;
  Routine routine = CountFrames(counter, 0.01f);
  routine.Begin();
  for (int i = 0; i < 100; ++i) routine.Step({0.0f, 1.0f / 60.0f});
  EXPECT_EQ(counter, 1);
  // One scaled step of about 0.0167 s covers the whole 0.01 s wait, so the counter moves at once.
  routine.Step({1.0f / 60.0f, 1.0f / 60.0f});
  EXPECT_EQ(counter, 2);
}

}  // namespace
}  // namespace engine
