#pragma once
// --replay: plays a recorded run back, headless or in a window, on saved data
// of its own (the recorded run's as it started), so that nothing reaches the
// player's data.

#include "app/CommandLine.h"

namespace App {

/// Refuses, in one line, a recording that cannot be read or that was made
/// with other content. Returns the process exit code.
int RunReplay(const Options& options);

}  // namespace App
