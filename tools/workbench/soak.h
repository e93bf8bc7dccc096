#pragma once
// `workbench soak`: rounds of the real battle with random keys and the computer, checked frame by frame.
#include <string>

#include "harness.h"

namespace workbench {

struct SoakOptions {
  int rounds = 0;       ///< 0: enough to meet every pairing in every mode under both kinds of control
  int only_round = -1;  ///< replay just this round (its set-up and randomness depend only on seed and index)
  std::string command;  ///< how the workbench was called, for the replay line
};

/// Plays the rounds; prints each failure with the line that replays it, then one line of JSON. Returns the
/// exit code.
int RunSoak(const Options& options, const SoakOptions& soak);

}  // namespace workbench
