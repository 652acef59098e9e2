// The sinkhole executable: parses the command line, sets up the engine and
// runs the game scene.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/files/AppPaths.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Prefs.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sinkhole: %s\n\n%s", parsed.error.c_str(), App::UsageText().c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", App::UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("sinkhole %s\n", SINKHOLE_VERSION);
        return 0;
    }

    if (!options.dataDir.empty()) Engine::AppPaths::SetDataFolder(options.dataDir);
    if (!options.cacheDir.empty()) Engine::AppPaths::SetCacheFolder(options.cacheDir);
    auto store = Engine::KeyValueStore::Open(Engine::AppPaths::StoreFile());
    if (!store) {
        std::fprintf(stderr, "sinkhole: cannot open the saved data: %s\n", store.ErrorText().c_str());
        return 1;
    }
    Engine::Prefs::Bind(store.Value().get());

    Engine::Scene scene;
    Engine::Input input;
    Engine::FrameLoop loop(scene, input);
    std::printf("sinkhole %s: no game scene yet; running %d frames of an empty scene headless.\n", SINKHOLE_VERSION,
                options.frames);
    loop.StepFrames(options.frames);
    std::printf("done: %llu frames, %.2f s of game time, %zu objects\n",
                static_cast<unsigned long long>(scene.Time().frameCount), scene.Time().time, scene.ObjectCount());
    Engine::Prefs::Bind(nullptr);
    return 0;
}
