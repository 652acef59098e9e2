#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/MemoryUsage.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/session/GameSession.h"
#include "platform/core/Log.h"
#include "platform/physics/geometry/Mesh.h"
#include "platform/storage/Prefs.h"

namespace App {

using namespace Engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// A stage that has neither been won nor lost after this much game time is
// given up as lost, so a stage that cannot end does not hang the run.
constexpr double StageTimeLimit = 600.0;

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int RunHeadless(const Options& options) {
    if (options.stage > 0) Prefs::SetInt(Game::World::StageNumberKey, options.stage);
    Game::SessionSettings settings;
    settings.contentDir = options.contentDir;
    auto created = Game::GameSession::Create(settings);
    if (!created) {
        std::fprintf(stderr, "sinkhole: cannot load the game: %s\n", created.ErrorText().c_str());
        return 1;
    }
    Game::GameSession& session = *created.Value();
    Game::MainScene* conductor = session.Conductor();
    if (!conductor) {
        std::fprintf(stderr, "sinkhole: the game scene has no MainScene\n");
        return 1;
    }
    Scene& scene = session.GetScene();
    Game::AutoPlayer player(options.seed);

    if (!options.autoplay) {
        std::printf("sinkhole: headless, no player: running %d frames\n", options.frames);
        for (int i = 0; i < options.frames; ++i) session.Step(FrameTime);
        std::printf("done: %d frames, %.1f s of game time\n", options.frames, scene.Time().time);
        return 0;
    }

    int played = 0, won = 0;
    bool wasEnded = true;
    double stageStart = 0.0;
    std::size_t residentAfterFirst = 0;
    const Game::Stage* stageSeen = nullptr;
    while (played < options.stages) {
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
            std::printf("stage %2d  %-4s  fallen %3d/%-3d  shots %3d  %6.1f s  (objects %zu, meshes %d, routines %zu)\n",
                        world->loadedStageNumber, victory ? "won" : "lost", screen ? screen->fallenEnemyCount : 0,
                        screen ? screen->totalEnemyCount : 0, player.Shots(), scene.Time().time - stageStart,
                        scene.ObjectCount(), Engine::Mesh::LiveCount(), scene.Routines().LiveCount());
            std::fflush(stdout);
            if (played == 1) residentAfterFirst = CurrentResidentBytes();
            if (played >= options.stages) break;
        }
        player.Think(scene, session.GetInput());
        session.Step(FrameTime);
    }
    std::printf("summary: %d stages, %d won, %d lost; live objects %zu, meshes %zu, routines %zu; "
                "peak memory %.1f MB (%.1f MB after the first stage, %.1f MB now)\n",
                played, won, played - won, scene.ObjectCount(), static_cast<std::size_t>(Engine::Mesh::LiveCount()), scene.Routines().LiveCount(),
                Megabytes(PeakResidentBytes()), Megabytes(residentAfterFirst), Megabytes(CurrentResidentBytes()));
    return 0;
}

}  // namespace App
