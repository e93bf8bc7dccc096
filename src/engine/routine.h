#pragma once
// Routines: timed sequences written top to bottom as C++20 coroutines, resumed once per frame.
//
//   Routine CreatPlayer::Ko(int winner) {
//     co_await Seconds(1);
//     ShowBanner(ko);
//     Start(Win(winner));
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/ref.h"

namespace engine {

/// What a waiting routine sees of the frame when it is asked whether to go on.
struct RoutineClock {
  float scaled = 0;    ///< scaled frame time
  float unscaled = 0;  ///< unscaled frame time
};

/// A routine's handle. Starting one runs it at once up to its first wait; the world then resumes it
/// once per frame, in the routine phase, until it ends or its owner is destroyed.
class Routine {
 public:
  struct promise_type {
    /// Asked each frame while the routine waits; true to resume.
    std::function<bool(const RoutineClock&)> ready;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Done() const { return !handle_ || handle_.done(); }
  /// Resumes when ready; rethrows what the routine threw. Returns false once it has ended.
  bool Step(const RoutineClock& clock);
  /// Runs up to the first wait.
  void Begin();

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Awaitable: waits until a test passes, asked once per frame from the next frame on.
struct WaitUntil {
  std::function<bool(const RoutineClock&)> test;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().ready = std::move(test); }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (it stands while the time scale is 0).
WaitUntil Seconds(float seconds);
/// Waits this many seconds of unscaled time.
WaitUntil RealSeconds(float seconds);
/// Waits for the next frame.
WaitUntil NextFrame();
/// Waits until the test holds.
/// A lambda written inside the co_await should capture only pointers, references and plain values: GCC 12
/// destroys that temporary twice, so a captured shared_ptr or string would be released twice.
WaitUntil Until(std::function<bool()> test);

}  // namespace engine
