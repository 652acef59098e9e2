#pragma once
// Runs the game without a window: with --autoplay the built-in player plays a
// number of stages and a line per stage and a summary are printed.

#include "app/CommandLine.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

/// Returns the process exit code.
int RunHeadless(const Options& options, Engine::KeyValueStore& store);

}  // namespace App
