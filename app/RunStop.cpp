/*
 * Turns a stop signal or a failed save into an exit code and an optional message; CheckRunStop
 * only decides, and ReportRunStop prints.
 */
#include "app/RunStop.h"

#include <cstdio>

#include "platform/window/StopSignals.h"

namespace App {

std::optional<RunStop> CheckRunStop(const Engine::KeyValueStore& store) {
    if (const int signal = Engine::StopSignals::Received(); signal != 0) {
        return RunStop{Engine::StopSignals::ExitCode(signal), {}};
    }
    if (const std::optional<std::string>& failure = store.WriteFailure()) {
        // A file given without a folder, such as save.dat, has an empty parent path, so the
        // message names the current folder as '.'.
        const std::filesystem::path folder = store.File().has_parent_path() ? store.File().parent_path() : ".";
        return RunStop{1, "cannot save the game in '" + folder.string() + "': " + *failure};
    }
    return std::nullopt;
}

int ReportRunStop(const RunStop& stop) {
    if (!stop.problem.empty()) std::fprintf(stderr, "sinkhole: %s\n", stop.problem.c_str());
    return stop.exitCode;
}

}  // namespace App
