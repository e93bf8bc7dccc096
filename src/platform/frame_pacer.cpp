#include "platform/frame_pacer.h"

#include <cmath>

namespace platform {

int FramePacer::Advance(double seconds) {
  // A clock that steps back, or one that reports nonsense, owes nothing.
  if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
  owed_ += seconds;
  int frames = 0;
  while (owed_ >= kStep - kSlack && frames < kMaxFramesPerPicture) {
    owed_ -= kStep;
    ++frames;
  }
  // After a stall, what is beyond the bound is dropped rather than run later at high speed.
  if (owed_ >= kStep - kSlack) owed_ = 0;
  return frames;
}

double FramePacer::UntilNext() const {
  const double left = kStep - kSlack - owed_;
  return left > 0 ? left : 0;
}

}  // namespace platform
