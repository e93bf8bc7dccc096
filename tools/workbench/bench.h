#pragma once
// `workbench bench`: how long a busy battle's logic, drawing and round load take in this build.
#include "harness.h"

namespace workbench {

/// Measures and prints one line of JSON. Fails only on an error, never on a figure.
int RunBench(const Options& options);

}  // namespace workbench
