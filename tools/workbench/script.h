#pragma once
// Play scripts: lines that press keys, tap buttons, wait, take pictures and check the game's state.
#include <iosfwd>
#include <string>

#include "harness.h"

namespace workbench {

/// Runs a script (a file path, or "-" for standard input) against a harness. Returns the exit code.
int RunScript(Harness& harness, const std::string& path);

/// The `state` line: scene, visible texts, records, and the battle when there is one.
engine::Data GameState(Harness& harness);

}  // namespace workbench
