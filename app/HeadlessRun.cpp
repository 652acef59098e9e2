#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "app/GameStart.h"
#include "app/MemoryUsage.h"
#include "app/RunStop.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/Mesh.h"
#include "platform/render/FrameStats.h"

namespace App {

using namespace Engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// A stage that has neither been won nor lost after this much game time is
// given up as lost, so a stage that cannot end does not hang the run.
constexpr double StageTimeLimit = 600.0;

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

/// Runs frames of the session and, when asked, records how long each step took.
class TimedSteps {
public:
    TimedSteps(Game::GameSession& session, bool record) : session(session), record(record) {}

    void Step() {
        if (!record) {
            session.Step(FrameTime);
            return;
        }
        const auto begin = std::chrono::steady_clock::now();
        session.Step(FrameTime);
        times.Add(std::chrono::duration<float>(std::chrono::steady_clock::now() - begin).count());
    }

    void Print() const {
        if (!record) return;
        std::printf("frame stats: %zu frame steps; step time median %.3f ms, 99th percentile %.3f ms\n", times.Count(),
                    1000.0f * times.Median(), 1000.0f * times.Percentile(99.0f));
    }

private:
    Game::GameSession& session;
    bool record;
    FrameStats times;
};

}  // namespace

int RunHeadless(const Options& options, KeyValueStore& store) {
    auto started = StartGame(options, &store);
    if (!started) {
        std::fprintf(stderr, "sinkhole: %s\n", started.ErrorText().c_str());
        return 1;
    }
    Game::GameSession& session = *started.Value();
    Game::MainScene* conductor = session.Conductor();
    Scene& scene = session.GetScene();
    Game::AutoPlayer player(options.seed);
    TimedSteps steps(session, options.frameStats);

    // The exit code: 0 unless the run is stopped after a frame (a signal, a failed write).
    int code = 0;
    const auto stopped = [&] {
        const std::optional<RunStop> stop = CheckRunStop(store);
        if (stop) code = ReportRunStop(*stop);
        return stop.has_value();
    };

    if (!options.autoplay) {
        if (!options.quiet) std::printf("sinkhole: headless, no player: running %d frames\n", options.frames);
        int run = 0;
        while (run < options.frames && !Application::QuitRequested(session.Context()) && !stopped()) {
            steps.Step();
            ++run;
        }
        if (!options.quiet) std::printf("done: %d frames, %.1f s of game time\n", run, scene.Time().time);
        steps.Print();
        return code;
    }

    int played = 0, won = 0;
    bool wasEnded = true;
    double stageStart = 0.0;
    std::size_t residentAfterFirst = 0;
    // Held weakly: the next load destroys the stage seen last.
    Ref<const Game::Stage> stageSeen;
    while (played < options.stages && !Application::QuitRequested(session.Context())) {
        Game::World* world = conductor->world.Get();
        const Game::Stage* stage = world ? world->currentStage.Get() : nullptr;
        if (stage != stageSeen && stage) {
            stageSeen = stage;
            stageStart = scene.Time().time;
            wasEnded = false;
            player.ResetCounters();
        }
        if (stageSeen && !wasEnded && !conductor->isStageEnded && scene.Time().time - stageStart > StageTimeLimit) {
            Log::Warning("stage ", world->loadedStageNumber, " did not end in ", StageTimeLimit, " s of game time; given up");
            conductor->Fail();
        }
        if (stageSeen && !wasEnded && conductor->isStageEnded) {
            wasEnded = true;
            ++played;
            const bool victory = conductor->LastStageWon();
            won += victory ? 1 : 0;
            const Game::PlayScreen* screen = conductor->mainUI ? conductor->mainUI->PlayScreen.Get() : nullptr;
            if (!options.quiet) {
                std::printf("stage %2d  %-4s  fallen %3d/%-3d  shots %3d  %6.1f s  (objects %zu, meshes %d, routines %zu)\n",
                            world->loadedStageNumber, victory ? "won" : "lost", screen ? screen->fallenEnemyCount : 0,
                            screen ? screen->totalEnemyCount : 0, player.Shots(), scene.Time().time - stageStart,
                            scene.ObjectCount(), Engine::Mesh::LiveCount(), scene.Routines().LiveCount());
                std::fflush(stdout);
            }
            if (played == 1) residentAfterFirst = CurrentResidentBytes();
            if (played >= options.stages) break;
        }
        // Looked at after the stage's line, so the last line printed is the last stage played.
        if (stopped()) break;
        player.Think(scene, session.GetInput());
        steps.Step();
    }
    // The sample after the first stage is part of the peak too.
    const ResidentMemory memory = ReadResidentMemory();
    if (!options.quiet) {
        // A run stopped before its first stage ended has no sample after it to tell of.
        char afterFirst[48] = "";
        if (played > 0) std::snprintf(afterFirst, sizeof(afterFirst), "%.1f MB after the first stage, ", Megabytes(residentAfterFirst));
        std::printf("summary: %d stages, %d won, %d lost; live objects %zu, meshes %zu, routines %zu; "
                    "peak memory %.1f MB (%s%.1f MB now)\n",
                    played, won, played - won, scene.ObjectCount(), static_cast<std::size_t>(Engine::Mesh::LiveCount()),
                    scene.Routines().LiveCount(), Megabytes(std::max(memory.peak, residentAfterFirst)), afterFirst,
                    Megabytes(memory.current));
    }
    steps.Print();
    return code;
}

}  // namespace App
