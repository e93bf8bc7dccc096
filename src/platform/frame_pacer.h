#pragma once
// Frame pacing: how many 1/60 s frames of logic are due for the real time that has passed.
namespace platform {

/// Accumulates real time and hands it out as whole frames of logic. A slow picture runs several frames
/// (at most a bound; the rest of a long stall is dropped), a fast display runs a frame only when one is due.
class FramePacer {
 public:
  static constexpr double kStep = 1.0 / 60.0;  ///< one frame of logic, seconds
  static constexpr int kMaxFramesPerPicture = 5;

  /// Adds real seconds since the last call and returns how many frames to run now.
  int Advance(double seconds);
  /// Seconds of real time until the next frame is due (0 when one is due already).
  double UntilNext() const;
  /// Forgets time owed, after a pause such as the app coming back from the background.
  void Reset() { owed_ = 0; }

 private:
  /// A frame that is this close to due counts as due, so that a display at 60 Hz whose pictures arrive a
  /// little early or late still runs exactly one frame each; the lead it takes is paid back by the next.
  static constexpr double kSlack = kStep / 8.0;
  double owed_ = 0;  ///< real seconds not yet run as frames; slightly below 0 after an early frame
};

}  // namespace platform
