#pragma once
// Play scripts: lines that press keys, tap buttons, wait, take pictures and check the game's state.
#include <iosfwd>
#include <string>
#include <vector>

#include "harness.h"

namespace workbench {

/// Runs a script (a file path, or "-" for standard input) against a harness. Returns the exit code.
int RunScript(Harness& harness, const std::string& path);

/// Sets up a match as the selection screen would and loads the battle ("Play"), then runs its first frame:
/// fighters by record name; options "ai", "train", "enhanced", "mode=N", "round=N". False with a reason
/// otherwise.
bool StartMatch(Harness& harness, const std::string& left, const std::string& right,
                const std::vector<std::string>& options, std::string& why);

/// The `state` line: scene, visible texts, records, and the battle when there is one.
engine::Data GameState(Harness& harness);

}  // namespace workbench
