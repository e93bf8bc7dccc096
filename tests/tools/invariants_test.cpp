// The soak's frame checks, given crafted frames: each broken rule is reported, at the frame it broke.
#include "invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace workbench {
namespace {

constexpr long kLongest = InvariantChecker::kLongest;

FighterView Calm(const std::string& side) {
  FighterView f;
  f.side = side;
  f.x = side == "left" ? -2 : 2;
  f.y = -0.5f;
  f.health = f.max_health = 34000;
  f.numbers = {{"healtha", 34000}, {"jianga", 0}};
  f.state = "Idle";
  f.idle = f.moving = true;
  return f;
}

FrameView CalmFrame(long frame) {
  FrameView view;
  view.frame = frame;
  view.fighters = {Calm("left"), Calm("right")};
  view.camera.found = true;
  return view;
}

/// Runs frames 1 to `frames`, letting `change` spoil each; returns every failure.
std::vector<Failure> Play(long frames, const std::function<void(FrameView&)>& change) {
  InvariantChecker checker;
  std::vector<Failure> all;
  for (long frame = 1; frame <= frames; ++frame) {
    FrameView view = CalmFrame(frame);
    change(view);
    for (auto& failure : checker.Check(view)) all.push_back(failure);
  }
  return all;
}

TEST(Invariants, ACalmFightPasses) {
  EXPECT_TRUE(Play(3 * kLongest, [](FrameView&) {}).empty());
}

struct BadFrame {
  const char* rule;
  long frames;  ///< frames the state is kept
  std::function<void(FrameView&)> spoil;
};

TEST(Invariants, EachBadStateIsReported) {
  const std::vector<BadFrame> cases = {
      {"caught error", 1, [](FrameView& v) { v.new_errors = {"Body (Dovren.Tick): empty reference"}; }},
      {"left fighter: a number is not finite", 1,
       [](FrameView& v) {
         v.fighters[0].numbers.push_back({"velocity_Y", std::nanf("")});
       }},
      {"right fighter: a number is not finite", 1,
       [](FrameView& v) {
         v.fighters[1].numbers.push_back({"root.x", std::numeric_limits<float>::infinity()});
       }},
      {"left fighter: health above the maximum", 2, [](FrameView& v) { v.fighters[0].health = 34001; }},
      {"right fighter: health below 0", 2, [](FrameView& v) { v.fighters[1].health = -5; }},
      {"left fighter: idle with a live attack box", 1,
       [](FrameView& v) { v.fighters[0].live_attack_boxes = {"Hitbox_d"}; }},
      {"right fighter: idle on unscaled time", 1, [](FrameView& v) { v.fighters[1].unscaled = true; }},
  };
  for (const auto& c : cases) {
    const auto failures = Play(c.frames, c.spoil);
    ASSERT_EQ(failures.size(), 1u) << c.rule;
    EXPECT_EQ(failures[0].invariant, c.rule);
    EXPECT_EQ(failures[0].frame, c.frames) << c.rule;
  }
}

TEST(Invariants, HealthMayOvershootForOneFrameOnly) {
  // A hit after the fighter's own step; its next step sets health back within bounds.
  EXPECT_TRUE(Play(10, [](FrameView& v) {
                if (v.frame % 2) v.fighters[0].health = -300;
              }).empty());
}

TEST(Invariants, NothingLastsLongerThan15Seconds) {
  const std::vector<BadFrame> cases = {
      {"left fighter: held longer than 15 s", 0, [](FrameView& v) { v.fighters[0].held = true; }},
      {"right fighter: stunned longer than 15 s", 0, [](FrameView& v) { v.fighters[1].stunned = true; }},
      {"left fighter: out of sight longer than 15 s", 0,
       [](FrameView& v) { v.fighters[0].in_sight = false; }},
      {"right fighter: off the stage longer than 15 s", 0, [](FrameView& v) { v.fighters[1].x = 9; }},
      {"left fighter: off the stage longer than 15 s", 0, [](FrameView& v) { v.fighters[0].y = -2.2f; }},
      {"right fighter: parked longer than 15 s", 0, [](FrameView& v) { v.fighters[1].x = 100000; }},
      {"left fighter: parked longer than 15 s", 0, [](FrameView& v) { v.fighters[0].y = 100; }},
      {"left fighter: in one action state longer than 15 s", 0,
       [](FrameView& v) {
         v.fighters[0].state = "Fly";
         v.fighters[0].idle = v.fighters[0].moving = false;
       }},
  };
  for (const auto& c : cases) {
    // Exactly 15 s passes; one frame more does not, and is reported once.
    EXPECT_TRUE(Play(kLongest, c.spoil).empty()) << c.rule;
    const auto failures = Play(3 * kLongest, c.spoil);
    ASSERT_EQ(failures.size(), 1u) << c.rule;
    EXPECT_EQ(failures[0].invariant, c.rule);
    EXPECT_EQ(failures[0].frame, kLongest + 1) << c.rule;
    // A break in between starts the count again.
    EXPECT_TRUE(Play(2 * kLongest,
                     [&](FrameView& v) {
                       if (v.frame != kLongest) c.spoil(v);
                     })
                    .empty())
        << c.rule;
  }
}

TEST(Invariants, TheFramesOfATimeStopDoNotCount) {
  // A fighter launched and held in the air while time stands still for 8 s, and an effect spawned
  // before the stop: both last 15 s of game time and no longer, so they pass; a little longer does not.
  const long stop = 8 * InvariantChecker::kFramesPerSecond;
  const auto spoil = [&](FrameView& v) {
    v.fighters[0].state = "Fly";
    v.fighters[0].idle = v.fighters[0].moving = false;
    if (v.frame > 60 && v.frame <= 60 + stop) v.time_scale = 0;
    v.spawned = {{"spark(Clone)", 1}};
  };
  EXPECT_TRUE(Play(kLongest + stop, spoil).empty());
  const auto failures = Play(kLongest + stop + 2, spoil);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].invariant, "left fighter: in one action state longer than 15 s");
  EXPECT_EQ(failures[0].frame, kLongest + stop + 1);
  EXPECT_EQ(failures[1].invariant, "objects not back to their resting level");
  EXPECT_EQ(failures[1].frame, kLongest + stop + 2);  // spawned in frame 1
}

TEST(Invariants, ChangingActionStatesAndStandingIdleAreFine) {
  EXPECT_TRUE(Play(3 * kLongest, [](FrameView& v) {
                v.fighters[0].idle = v.fighters[0].moving = false;
                v.fighters[0].state = v.frame / 60 % 2 ? "Attack_a" : "Attack_b";
              }).empty());
}

TEST(Invariants, TheStageKeepsATolerance) {
  const StageBox stage;
  for (float x : {stage.left - 0.2f, stage.right + 0.2f})
    EXPECT_TRUE(Play(2 * kLongest, [&](FrameView& v) { v.fighters[0].x = x; }).empty()) << x;
  // Parked roots are not on the stage, yet not off it either, for a while.
  for (float x : {100000.0f, -1100.0f, -50.0f})
    EXPECT_TRUE(Play(kLongest, [&](FrameView& v) { v.fighters[1].x = x; }).empty()) << x;
}

TEST(Invariants, BothIdleFor5SecondsMeansTimeAndCameraAtRest) {
  const std::vector<BadFrame> cases = {
      {"time scale not 1 with both fighters idle", 0, [](FrameView& v) { v.time_scale = 0; }},
      {"camera zoomed with both fighters idle", 0, [](FrameView& v) { v.camera.zoomed = true; }},
      {"camera rolled with both fighters idle", 0, [](FrameView& v) { v.camera.level = false; }},
      {"camera not following with both fighters idle", 0, [](FrameView& v) { v.camera.following = false; }},
  };
  constexpr long settle = InvariantChecker::kIdleSettle;
  for (const auto& c : cases) {
    EXPECT_TRUE(Play(settle, c.spoil).empty()) << c.rule;
    const auto failures = Play(settle + 1, c.spoil);
    ASSERT_EQ(failures.size(), 1u) << c.rule;
    EXPECT_EQ(failures[0].invariant, c.rule);
    // While one of them acts (an ultimate's freeze, its zoom), nothing is asked of time or camera.
    EXPECT_TRUE(Play(3 * settle,
                     [&](FrameView& v) {
                       c.spoil(v);
                       v.fighters[1].idle = false;
                     })
                    .empty())
        << c.rule;
  }
}

TEST(Invariants, ObjectsSpawnedInTheRoundMustGoAgain) {
  // The scene's own objects stay; a spark that goes is fine; one that stays past 15 s is not.
  EXPECT_TRUE(Play(3 * kLongest, [](FrameView& v) {
                if (v.frame > 100 && v.frame < 160) v.spawned = {{"spark(Clone)", 100}};
              }).empty());
  const auto failures = Play(3 * kLongest, [](FrameView& v) {
    if (v.frame >= 100) v.spawned = {{"float(Clone)", 100}};
  });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].invariant, "objects not back to their resting level");
  EXPECT_EQ(failures[0].frame, 100 + kLongest + 1);
}

}  // namespace
}  // namespace workbench
