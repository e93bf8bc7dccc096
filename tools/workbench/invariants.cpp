#include "invariants.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace workbench {
namespace {

bool Near(float value, float mark) { return std::abs(value - mark) < 0.5f; }

std::string Seconds(long frames) {
  return fmt::format("{:.1f} s", static_cast<double>(frames) / InvariantChecker::kFramesPerSecond);
}

}  // namespace

bool InvariantChecker::Parked(float x, float y) {
  return Near(x, 100000) || Near(x, -1100) || Near(x, -50) || Near(y, 100);
}

void InvariantChecker::Report(std::vector<Failure>& out, const FrameView& view, const std::string& invariant,
                              const std::string& detail) {
  // Each rule once a round (for each fighter): the first frame it broke is the one worth replaying.
  if (std::find(reported_.begin(), reported_.end(), invariant) != reported_.end()) return;
  reported_.push_back(invariant);
  out.push_back({invariant, view.frame, detail});
}

void InvariantChecker::CheckFighter(const FighterView& f, Streaks& s, const FrameView& view,
                                    std::vector<Failure>& out) {
  const std::string who = f.side + " fighter";
  for (const auto& [name, value] : f.numbers)
    if (!std::isfinite(value))
      Report(out, view, who + ": a number is not finite", fmt::format("{} = {}", name, value));
  // A hit may take health past a bound after the fighter's own step, which brings it back in the next frame
  // (below 0 to 0, a heal of the mystery arena's negative damage to the maximum): past it two frames in a
  // row is a fault.
  const bool below = f.health < 0;
  const bool above = f.health > f.max_health;
  s.health_out = below || above ? s.health_out + 1 : 0;
  if (s.health_out > 1)
    Report(out, view, who + (below ? ": health below 0" : ": health above the maximum"),
           fmt::format("health {} of {} for {} frames", f.health, f.max_health, s.health_out));

  const bool parked = Parked(f.x, f.y);
  const bool off_stage =
      !parked && (f.x < stage_.left - stage_.tolerance || f.x > stage_.right + stage_.tolerance ||
                  f.y < stage_.near - stage_.tolerance || f.y > stage_.far + stage_.tolerance);
  const bool same_action = !f.moving && f.state == s.state;
  // Game time: a frame of a time stop (time scale 0) does not count, as the battle's own timers wait too.
  const long tick = view.time_scale > 0 ? 1 : 0;
  s.held = f.held ? s.held + tick : 0;
  s.stunned = f.stunned ? s.stunned + tick : 0;
  s.out_of_sight = f.in_sight ? 0 : s.out_of_sight + tick;
  s.parked = parked ? s.parked + tick : 0;
  s.off_stage = off_stage ? s.off_stage + tick : 0;
  s.same_action = same_action ? s.same_action + tick : (f.moving ? 0 : 1);
  s.state = f.state;
  const auto too_long = [&](long streak, const char* what) {
    if (streak > kLongest)
      Report(out, view, who + ": " + what + " longer than 15 s",
             fmt::format("root at ({}, {}), state {}", f.x, f.y, f.state));
  };
  too_long(s.held, "held");
  too_long(s.stunned, "stunned");
  too_long(s.out_of_sight, "out of sight");
  too_long(s.parked, "parked");
  too_long(s.off_stage, "off the stage");
  too_long(s.same_action, "in one action state");

  if (f.idle && !f.live_attack_boxes.empty())
    Report(out, view, who + ": idle with a live attack box",
           fmt::format("{} on in state {}", fmt::join(f.live_attack_boxes, ", "), f.state));
  if (f.idle && f.unscaled) Report(out, view, who + ": idle on unscaled time", "state " + f.state);
}

std::vector<Failure> InvariantChecker::Check(const FrameView& view) {
  std::vector<Failure> out;
  for (const auto& error : view.new_errors) Report(out, view, "caught error", error);
  if (streaks_.size() < view.fighters.size()) streaks_.resize(view.fighters.size());
  bool all_idle = !view.fighters.empty();
  for (std::size_t i = 0; i < view.fighters.size(); ++i) {
    CheckFighter(view.fighters[i], streaks_[i], view, out);
    all_idle = all_idle && view.fighters[i].idle;
  }

  both_idle_ = all_idle ? both_idle_ + 1 : 0;
  if (both_idle_ > kIdleSettle) {
    const std::string detail = fmt::format("both idle for {}", Seconds(both_idle_));
    if (view.time_scale != 1)
      Report(out, view, "time scale not 1 with both fighters idle",
             fmt::format("{}, scale {}", detail, view.time_scale));
    if (view.camera.found && view.camera.zoomed)
      Report(out, view, "camera zoomed with both fighters idle", detail);
    if (view.camera.found && !view.camera.level)
      Report(out, view, "camera rolled with both fighters idle", detail);
    if (view.camera.found && !view.camera.following)
      Report(out, view, "camera not following with both fighters idle", detail);
  }

  // Effects, numbers and banners come and go, so the count of objects returns to the scene's own: each
  // within 15 s of game time (the frames of a time stop do not count).
  if (view.time_scale <= 0) ++stopped_;
  if (view.frame >= 0) {
    if (stopped_by_frame_.size() <= static_cast<std::size_t>(view.frame))
      stopped_by_frame_.resize(static_cast<std::size_t>(view.frame) + 1, stopped_);
    stopped_by_frame_[static_cast<std::size_t>(view.frame)] = stopped_;
  }
  for (const auto& object : view.spawned) {
    const long stopped_since =
        object.born >= 0 && static_cast<std::size_t>(object.born) < stopped_by_frame_.size()
            ? stopped_ - stopped_by_frame_[static_cast<std::size_t>(object.born)]
            : 0;
    if (view.frame - object.born - stopped_since > kLongest)
      Report(out, view, "objects not back to their resting level",
             fmt::format("{} spawned at frame {} is still there after 15 s", object.name, object.born));
  }
  return out;
}

}  // namespace workbench
