#pragma once
// Why a run ends before its time, looked at after every frame: a stop signal
// (Ctrl-C, SIGTERM, `timeout`), or a write to the saved data that failed (a
// full disk, say), after which playing on would lose the player's progress
// without a word.

#include <optional>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace App {

struct RunStop {
    /// The process exit code: 128 + the signal's number, or 1 for a failed write.
    int exitCode = 0;
    /// For a failed write, what to tell (without the program's name): the folder
    /// of the saved data and the reason. Empty for a signal.
    std::string problem;
};

/// The reason for the run to stop after this frame, if any; a signal comes first.
std::optional<RunStop> CheckRunStop(const Engine::KeyValueStore& store);

/// Prints the stop's problem, if it has one, as one line on stderr; returns its exit code.
int ReportRunStop(const RunStop& stop);

}  // namespace App
