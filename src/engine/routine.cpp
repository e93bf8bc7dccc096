/*
 * Moves coroutines from wait to wait: awaiting stores a test in the promise, and Step resumes the
 * body once it passes. Exceptions from the body are rethrown to the caller.
 */
#include "engine/routine.h"

namespace engine {

void Routine::Begin() {
  if (!handle_ || handle_.done()) return;
  handle_.resume();
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
}

bool Routine::Step(const RoutineClock& clock) {
  if (!handle_ || handle_.done()) return false;
  auto& promise = handle_.promise();
  if (promise.ready && !promise.ready(clock)) return true;
  // Cleared before resuming, since the body may store its next test here while it runs.
  promise.ready = nullptr;
  handle_.resume();
  if (auto error = promise.error) {
    promise.error = nullptr;
    std::rethrow_exception(error);
  }
  return !handle_.done();
}

WaitUntil Seconds(float seconds) {
  // Copies of the test share one countdown: Seconds(1) at 0.25 a frame passes on the fourth Step.
  auto left = std::make_shared<float>(seconds);
  return {[left](const RoutineClock& clock) {
    *left -= clock.scaled;
    return *left <= 1e-5f;  // forgive the rounding of many small steps
  }};
}

WaitUntil RealSeconds(float seconds) {
  auto left = std::make_shared<float>(seconds);
  return {[left](const RoutineClock& clock) {
    *left -= clock.unscaled;
    return *left <= 1e-5f;  // forgive the rounding of many small steps
  }};
}

WaitUntil NextFrame() {
  // Asked first by the following Step, so the wait still lasts a frame.
  return {[](const RoutineClock&) { return true; }};
}

WaitUntil Until(std::function<bool()> test) {
  return {[test = std::move(test)](const RoutineClock&) { return test(); }};
}

}  // namespace engine
