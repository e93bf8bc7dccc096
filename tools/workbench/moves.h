#pragma once
#include <string>

#include "harness.h"

namespace workbench {

/// Plays every move of each fighter's move list (all fighters, or the one named by its record) by key
/// presses against a standing foe, a fresh round each; prints a line per move and ends with one line of
/// JSON. With a sheets folder, draws a contact sheet per move there. Returns the exit code.
int RunMoves(Options options, const std::string& fighter, const std::string& sheets);

}  // namespace workbench
