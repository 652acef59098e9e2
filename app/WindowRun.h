#pragma once
// Runs the game (or, with --gallery, the gallery) with the renderer: in a
// window that a person plays (or the built-in player, with --autoplay), or
// offscreen to take a screenshot.

#include "app/CommandLine.h"
#include "app/ReplayFile.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

/// Plays in a window until it is closed (or, with --frames, that many frames
/// have run); with --record the run is recorded. With `replay` (not owned) its
/// frames play instead, to their end or until the window is closed. Returns
/// the process exit code.
int RunWindow(const Options& options, Engine::KeyValueStore& store, const Replay* replay = nullptr);

/// Renders --frames frames (at least one) offscreen, driven by the built-in
/// player with --autoplay, and writes the last one to the --screenshot file.
/// Needs a display for the GL context. Returns the process exit code.
int RunScreenshot(const Options& options, Engine::KeyValueStore& store);

}  // namespace App
