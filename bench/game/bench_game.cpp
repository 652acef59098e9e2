// Headless simulation speed of the heaviest stage, as a multiple of real time.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "game/enemy/Enemy.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/session/GameSession.h"
#include "platform/storage/KeyValueStore.h"

using namespace Engine;

namespace {

// Each iteration creates a session on a temporary store, steps it untimed until its conductor is
// ready, starts play and then times 1500 frames. The store outlives the sessions, because each is
// handed a raw pointer to it, and its folder is removed last. Creating a session, counting runners
// and tearing down happen with the clock paused.
constexpr float FrameTime = 1.0f / 60.0f;
// The stage with the most runners on the field at once.
constexpr int HeaviestStage = 9;
// Game time simulated per run: from the start until every runner is out and running.
constexpr int SimulatedFrames = 25 * 60;

int RunnersAlive(Scene& scene) {
    int alive = 0;
    for (Game::Enemy* enemy : scene.FindObjectsOfType<Game::Enemy>()) alive += enemy->Counted() ? 0 : 1;
    return alive;
}

void BM_HeaviestStageHeadless(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("sinkhole-bench-" + std::to_string(::getpid()));
    auto store = KeyValueStore::Open(folder / "store.db");
    if (!store) {
        state.SkipWithError(store.ErrorText().c_str());
        return;
    }
    int peak = 0;
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Written before the session is created and again for each run, so that nothing a previous
        // session stored changes the stage played.
        store.Value()->SetInt(Game::World::StageNumberKey, HeaviestStage);
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.Value().get();
        auto session = Game::GameSession::Create(settings);
        if (!session) {
            state.SkipWithError(session.ErrorText().c_str());
            break;
        }
        Game::MainScene* conductor = session.Value()->Conductor();
        while (!conductor->Ready()) session.Value()->Step(FrameTime);
        conductor->mainUI->MainScreen->StartGame();
        state.ResumeTiming();
        for (int frame = 0; frame < SimulatedFrames; ++frame) {
            session.Value()->Step(FrameTime);
            // Samples once per simulated second (frames 0, 60, up to 1440), so a peak between two
            // samples is missed. The clock is paused because searching the scene is not part of
            // the game's own cost.
            if (frame % 60 == 0) {
                state.PauseTiming();
                peak = std::max(peak, RunnersAlive(session.Value()->GetScene()));
                state.ResumeTiming();
            }
        }
        simulated += SimulatedFrames * FrameTime;
        state.PauseTiming();
        session.Value().reset();
        state.ResumeTiming();
    }
    state.counters["peakRunners"] = peak;
    // Simulated seconds over timed seconds: three runs of 1500 / 60 = 25 s make 75, so 0.5 s of
    // timed work would report 150.
    state.counters["xRealTime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    store.Value().reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeaviestStageHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
