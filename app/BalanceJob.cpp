/*
 * Plays one stage in a fresh game session, frame by frame, until the stage ends, the game quits or
 * the run is stopped. Each pass first checks for those ends, then lets the player act and steps
 * the session by a fixed frame time, so the seconds reported are game time.
 */
#include "app/BalanceJob.h"

#include <optional>

#include "app/GameStart.h"
#include "app/HeadlessRun.h"
#include "app/RunStop.h"
#include "app/ShotCounter.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/core/Application.h"

namespace App {

using namespace Engine;

Result<BalanceOutcome> PlayBalanceStage(const Options& base, KeyValueStore& store, int stage, std::uint64_t seed, float skill) {
    // Nothing saved by an earlier run on this store may affect this one.
    store.DeleteAll();
    Options options = base;
    options.stage = stage;
    options.seed = seed;
    options.skills = {skill};
    auto started = StartGame(options, &store);
    if (!started) return Error{started.ErrorText()};
    Game::GameSession& session = *started.Value();
    Game::MainScene& conductor = *session.Conductor();
    Scene& scene = session.GetScene();
    Game::AutoPlayer player(seed, skill);
    ShotCounter counter;
    std::optional<double> stageStart;
    while (true) {
        if (const std::optional<RunStop> stop = CheckRunStop(store)) {
            return Error{stop->problem.empty() ? "stopped by a signal" : stop->problem};
        }
        if (Application::QuitRequested(session.Context())) return Error{"the game quit before stage " + std::to_string(stage) + " ended"};
        const Game::World* world = conductor.world.Get();
        // The clock and the shot count start at the first frame that has a current stage, so what
        // happens on the way there is left out.
        if (!stageStart && world && world->currentStage) {
            stageStart = scene.Time().time;
            counter.Reset();
        }
        // `stageStart` is required too, since the elapsed time is measured from it.
        if (stageStart && conductor.isStageEnded) {
            const Game::PlayScreen* screen = conductor.mainUI ? conductor.mainUI->PlayScreen.Get() : nullptr;
            return BalanceOutcome{conductor.LastStageWon(), counter.Shots(), scene.Time().time - *stageStart,
                                  screen ? screen->fallenEnemyCount : 0};
        }
        // As a headless run does: a stage that does not end is given up as lost.
        if (stageStart && scene.Time().time - *stageStart > StageTimeLimit) conductor.Fail();
        // The order matters: the player's input must be in place before the step, and the counter
        // has to see the state on both sides of it.
        player.Think(scene, session.GetInput());
        counter.BeforeFrame(&conductor);
        session.Step(HeadlessFrameTime);
        counter.AfterFrame(session.GetInput());
    }
}

}  // namespace App
