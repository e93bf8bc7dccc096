#pragma once
#include "harness.h"

namespace workbench {

/// Loads and builds all content; prints each mistake on its own line, then one line of JSON. Returns the exit
/// code.
int RunCheck(const Options& options);

}  // namespace workbench
