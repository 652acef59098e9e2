/*
 * Replays a recording in surroundings rebuilt from its header. The recording and the content hash
 * are checked first, before a folder is made. Then a temporary store is filled with the recorded
 * saved data, the shared generator is seeded, and the run goes to the window or the headless
 * runner. The folder is removed after the run.
 */
#include "app/ReplayRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "app/ContentHash.h"
#include "app/HeadlessRun.h"
#include "app/ReplayFile.h"
#include "app/RunStop.h"
#include "app/WindowRun.h"
#include "game/session/StateHash.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/AppPaths.h"
#include "platform/window/Window.h"

namespace App {

using namespace Engine;

namespace {

/// The saved data of one replay: a folder of this process's own below the data folder.
std::filesystem::path ReplayDataFolder() { return AppPaths::DataFolder() / ("replay-" + std::to_string(::getpid())); }

// A folder that does not exist is no error to remove_all, so the call before the run is silent in
// the usual case.
void RemoveFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) Log::Warning("cannot remove the replay's saved data '", folder.string(), "': ", error.message());
}

}  // namespace

int RunReplay(const Options& options) {
    auto read = ReadReplay(options.replay);
    if (!read) {
        std::fprintf(stderr, "sinkhole: %s\n", read.ErrorText().c_str());
        return 1;
    }
    const Replay& replay = read.Value();
    auto content = ContentHash(options.contentDir);
    if (!content) {
        std::fprintf(stderr, "sinkhole: %s\n", content.ErrorText().c_str());
        return 1;
    }
    // The recorded input is bound to the content it was made with; on other content it could lead
    // to another outcome.
    if (content.Value() != replay.header.contentHash) {
        std::fprintf(stderr, "sinkhole: cannot replay '%s': it was recorded with content %s, this content ('%s') is %s\n",
                     options.replay.c_str(), Game::StateHashText(replay.header.contentHash).c_str(), options.contentDir.c_str(),
                     Game::StateHashText(content.Value()).c_str());
        return 1;
    }

    const std::filesystem::path folder = ReplayDataFolder();
    // Process ids are reused, so a replay that was killed may have left a folder of the same name,
    // and its values would mix with the recorded ones.
    RemoveFolder(folder);
    int code = 0;
    {
        // The store lives in this inner block so that it is destroyed before the folder holding
        // its file is removed.
        auto store = KeyValueStore::Open(folder / "store.db");
        if (!store) {
            std::fprintf(stderr, "sinkhole: cannot open the replay's saved data: %s\n", store.ErrorText().c_str());
            return 1;
        }
        for (const SavedValue& value : replay.header.savedData) {
            if (value.number) {
                store.Value()->SetInt(value.key, *value.number);
            } else {
                store.Value()->SetString(value.key, value.text);
            }
        }
        // What the game draws from the shared generator (names, say) comes out as recorded.
        Random::Shared().Seed(replay.header.seed);
        // The recording's seed, skill, stage and ad setting replace those of the command line; the
        // other options stay as given.
        Options run = options;
        run.seed = replay.header.seed;
        run.skills = {replay.header.skill};
        run.stage = replay.header.stage;
        run.noAds = replay.header.noAds;
        std::string noDisplay;
        if (!run.headless && Window::DisplayAvailable(noDisplay)) {
            code = RunWindow(run, *store.Value(), &replay);
        } else {
            // Reached with --headless or when there is no display. The 0 passed to setenv keeps an
            // audio driver already set in the environment.
            run.headless = true;
            ::setenv("SDL_AUDIODRIVER", "dummy", 0);
            code = RunHeadless(run, *store.Value(), &replay);
        }
        // Asked while the store is still open, and not after a failed run, whose own exit code is
        // kept.
        if (code == 0) {
            if (const std::optional<RunStop> stop = CheckRunStop(*store.Value())) code = ReportRunStop(*stop);
        }
    }
    RemoveFolder(folder);
    return code;
}

}  // namespace App
