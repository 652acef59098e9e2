// The game program, sinkhole-game, which the sinkhole command starts: parses
// the command line, sets up the engine and runs the game scene (or the
// gallery) in a window when a display is there, else headless (the gallery
// then lists its pages).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/PageStart.h"
#include "app/ProgramTexts.h"
#include "app/ReplayRun.h"
#include "app/RunStop.h"
#include "app/WindowRun.h"
#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/CloseStream.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/window/StopSignals.h"
#include "platform/window/Window.h"

namespace {

/// The content folder: --content-dir, else the one found from the program's own folder.
Engine::Result<std::string> ContentFolder(const App::Options& options) {
    if (!options.contentDir.empty()) {
        if (!Engine::Files::IsFolder(options.contentDir)) return Engine::Error{"--content-dir '" + options.contentDir + "' is not a folder"};
        return options.contentDir;
    }
    auto found = Engine::AppPaths::DefaultContentFolder();
    if (!found) return Engine::Error{found.ErrorText() + "; give the content folder with --content-dir"};
    return found.Value().string();
}

/// Without a window the gallery has nothing to show: lists its pages instead.
int ListGalleryPages(const App::Options& options, const std::string& noWindow) {
    auto pages = Gallery::ListGalleryPages(options.contentDir, options.galleryPage);
    if (!pages) {
        std::fprintf(stderr, "sinkhole: %s\n", pages.ErrorText().c_str());
        return 1;
    }
    std::printf("sinkhole: no window to show the gallery in (%s); its pages, each opened with --gallery-page NAME:\n",
                noWindow.c_str());
    for (const Gallery::GalleryEntry& page : pages.Value()) std::printf("  %-24s %s\n", page.name.c_str(), page.title.c_str());
    return 0;
}

int Run(const App::Options& options) {
    if (options.help) {
        std::printf("%s", App::UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("%s", App::VersionText().c_str());
        return 0;
    }

    if (options.quiet) Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    App::Options run = options;
    auto content = ContentFolder(options);
    if (!content) {
        std::fprintf(stderr, "sinkhole: %s\n", content.ErrorText().c_str());
        return 1;
    }
    run.contentDir = content.Value();

    if (!options.dataDir.empty()) Engine::AppPaths::SetDataFolder(options.dataDir);
    if (!options.cacheDir.empty()) Engine::AppPaths::SetCacheFolder(options.cacheDir);
    if (run.balance) return App::RunBalance(run);
    if (!run.replay.empty()) return App::RunReplay(run);
    // The gallery keeps saved data of its own: trying its pages never changes the player's.
    const std::filesystem::path storeFile =
        run.gallery ? Engine::AppPaths::DataFolder() / "gallery" / "store.db" : Engine::AppPaths::StoreFile();
    auto store = Engine::KeyValueStore::Open(storeFile);
    if (!store) {
        std::fprintf(stderr, "sinkhole: cannot open the saved data: %s\n", store.ErrorText().c_str());
        return 1;
    }

    // Runs without a window are not listened to: their sound goes to SDL's
    // silent driver at once, without probing for a device (unless one is chosen).
    if (run.headless || !run.screenshot.empty()) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    int code = 0;
    std::string noDisplay;
    if (!run.screenshot.empty()) {
        code = App::RunScreenshot(run, *store.Value());
    } else if (!run.headless && Engine::Window::DisplayAvailable(noDisplay)) {
        code = App::RunWindow(run, *store.Value());
    } else if (run.gallery) {
        code = ListGalleryPages(run, run.headless ? "--headless" : "no display: " + noDisplay);
    } else {
        if (!run.headless) {
            if (!run.quiet) {
                std::printf("sinkhole %s: no display (%s); running the headless autoplay demo.\n", SINKHOLE_VERSION,
                            noDisplay.c_str());
            }
            run.headless = true;
            run.autoplay = true;
            // The demo shows the game played well unless --skill says otherwise.
            if (run.skills.empty()) run.skills = {1.0f};
        }
        code = App::RunHeadless(run, *store.Value());
    }
    // A write that failed or a signal that came as the run ended (its last frame, its teardown).
    if (code == 0) {
        if (const std::optional<App::RunStop> stop = App::CheckRunStop(*store.Value())) code = App::ReportRunStop(*stop);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything starts SDL, which would take these signals for itself.
    Engine::StopSignals::Install();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sinkhole: %s\n\n%s", parsed.error.c_str(), App::UsageText().c_str());
        return 2;
    }
#ifdef __EMSCRIPTEN__
    // The page runs the program once the saved data is in; main returns to it now.
    App::StartInPage([](void* options) { return Run(*static_cast<const App::Options*>(options)); },
                     new App::Options(parsed.options));
    return 0;
#else
    const int code = Run(parsed.options);
    // Output still buffered is written now; a write that failed before (a full disk,
    // a closed pipe) is reported here too, so it never passes as success.
    if (const Engine::Result<void> closed = Engine::CloseStream(stdout, "the output"); !closed) {
        std::fprintf(stderr, "sinkhole: %s\n", closed.ErrorText().c_str());
        return 1;
    }
    return code;
#endif
}
