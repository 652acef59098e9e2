#pragma once
// Runs the game without a window: with --autoplay the built-in player plays a
// number of stages and a line per stage and a summary are printed; with
// --record the run is recorded, and a replay plays a recording back.

#include "app/CommandLine.h"
#include "app/ReplayFile.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

/// The length of every frame of a run without a window, seconds.
constexpr float HeadlessFrameTime = 1.0f / 60.0f;
/// A stage that has neither been won nor lost after this much game time is
/// given up as lost, so a stage that cannot end does not hang the run.
constexpr double StageTimeLimit = 600.0;

/// Plays `replay` (not owned) when given, in place of any player. Returns the process exit code.
int RunHeadless(const Options& options, Engine::KeyValueStore& store, const Replay* replay = nullptr);

}  // namespace App
