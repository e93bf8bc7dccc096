/*
 * Feeds made-up picture intervals to FramePacer and checks how many game frames Advance hands
 * back. No clock is read, so the results depend on the intervals alone. A pacer carries unused
 * time from one call to the next, so the order of calls within a test matters and each display
 * gets a pacer of its own.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace platform {
namespace {

/// Feeds a display's picture intervals for a while and records how many frames each picture ran.
std::vector<int> Play(FramePacer& pacer, const std::vector<double>& intervals, int pictures) {
  std::vector<int> frames;
  for (int i = 0; i < pictures; ++i) frames.push_back(pacer.Advance(intervals[i % intervals.size()]));
  return frames;
}

constexpr double kSixty = 1.0 / 60;  ///< a 60 Hz display's picture interval

int Sum(const std::vector<int>& values) {
  int total = 0;
  for (int v : values) total += v;
  return total;
}

TEST(FramePacer, GameTimeFollowsRealTimeWhateverTheDisplaysRate) {
  struct Case {
    const char* display;
    std::vector<double> intervals;  // seconds between pictures
    int most_per_picture;
  };
  // At 59.94 Hz a picture lasts slightly over one frame: 6000 pictures take 100.1 seconds and owe
  // about 6006 frames, so a few pictures must run two.
  const std::vector<Case> cases = {
      {"30 Hz", {1.0 / 30}, 2},
      {"60 Hz", {1.0 / 60}, 1},
      {"60 Hz with jitter", {kSixty - 0.0005, kSixty + 0.0005, kSixty + 0.0003, kSixty - 0.0003}, 1},
      {"59.94 Hz", {1.0 / 59.94}, 2},
      {"144 Hz", {1.0 / 144}, 1},
      {"240 Hz", {1.0 / 240}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    FramePacer pacer;
    double seconds = 0;
    const int pictures = 6000;
    for (int i = 0; i < pictures; ++i) seconds += c.intervals[i % c.intervals.size()];
    const auto frames = Play(pacer, c.intervals, pictures);
    // Within one frame of 60 per second of real time: never faster, never slower.
    EXPECT_NEAR(Sum(frames), seconds * 60, 1.0);
    for (int f : frames) EXPECT_LE(f, c.most_per_picture);
  }
}

TEST(FramePacer, ASteadyDisplayRunsTheSameNumberOfFramesEveryPicture) {
  FramePacer sixty;
  for (int f : Play(sixty, {1.0 / 60}, 1000)) ASSERT_EQ(f, 1);
  FramePacer jittery;
  // The three offsets cancel out, so the errors do not add up and 1000 pictures still owe 1000
  // frames.
  for (int f : Play(jittery, {kSixty - 0.0005, kSixty + 0.0006, kSixty - 0.0001}, 1000)) ASSERT_EQ(f, 1);
  FramePacer thirty;
  for (int f : Play(thirty, {1.0 / 30}, 1000)) ASSERT_EQ(f, 2);
}

TEST(FramePacer, AFastDisplayRunsAFrameOnlyWhenOneIsDueAndSaysHowLongToSleep) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Advance(0.004), 0);
  EXPECT_GT(pacer.UntilNext(), 0.008);
  EXPECT_LT(pacer.UntilNext(), FramePacer::kStep);
  // Sleeping for exactly the time told must make the frame due, or the loop would wake for
  // nothing.
  EXPECT_EQ(pacer.Advance(pacer.UntilNext()), 1);
}

TEST(FramePacer, ALongStallRunsAtMostTheBoundAndDropsTheRest) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
  // 2.5 seconds are worth 150 frames.
  EXPECT_EQ(pacer.Advance(2.5), FramePacer::kMaxFramesPerPicture);
  // The game does not race to catch up afterwards.
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
  // Three frames late runs three.
  EXPECT_EQ(pacer.Advance(3.0 / 60), 3);
}

TEST(FramePacer, AClockThatStepsBackOrBreaksOwesNothing) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Advance(-5.0), 0);
  // Added to the carried time, a NaN would stay there and spoil later calls; the normal picture
  // below shows it did not.
  EXPECT_EQ(pacer.Advance(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(pacer.Advance(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
  pacer.Advance(0.01);
  // Without the reset, 10 ms and 8 ms would add up to 18 ms, more than one frame of about 16.7 ms.
  pacer.Reset();
  EXPECT_EQ(pacer.Advance(0.008), 0);
}

}  // namespace
}  // namespace platform
