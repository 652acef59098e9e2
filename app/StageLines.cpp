/*
 * Follows the current stage from one look to the next. A newly seen stage restarts the clock, the
 * ended flag and the shot counter; its end is then counted once and, if wanted, printed. Look has
 * to run between frames, while the ended stage is still the current one.
 */
#include "app/StageLines.h"

#include <cstdio>

#include "app/HeadlessRun.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "platform/core/Log.h"
#include "platform/physics/Mesh.h"

namespace App {

using namespace Engine;

StageLines::StageLines(Game::GameSession& session, ShotCounter& counter, bool giveUp, bool print)
    : session(session), counter(counter), giveUp(giveUp), print(print) {}

bool StageLines::Look() {
    Game::MainScene* conductor = session.Conductor();
    Scene& scene = session.GetScene();
    Game::World* world = conductor ? conductor->world.Get() : nullptr;
    if (!world) return false;
    const Game::Stage* stage = world->currentStage.Get();
    // Having no current stage does not count as a new one: the start time and the shots stay as
    // they are until another stage appears.
    if (stage != stageSeen && stage) {
        stageSeen = stage;
        stageStart = scene.Time().time;
        wasEnded = false;
        counter.Reset();
    }
    if (!stageSeen || wasEnded) return false;
    // The ended flag is read again below, so a failure that takes effect at once is counted as a
    // loss in this same look.
    if (giveUp && !conductor->isStageEnded && scene.Time().time - stageStart > StageTimeLimit) {
        Log::Warning("stage ", world->loadedStageNumber, " did not end in ", StageTimeLimit, " s of game time; given up");
        conductor->Fail();
    }
    if (!conductor->isStageEnded) return false;
    // Marks this end as handled: later looks at the same stage return false, so one win adds one
    // to played and one to won.
    wasEnded = true;
    ++played;
    const bool victory = conductor->LastStageWon();
    won += victory ? 1 : 0;
    if (print) {
        const Game::PlayScreen* screen = conductor->mainUI ? conductor->mainUI->PlayScreen.Get() : nullptr;
        std::printf("stage %2d  %-4s  fallen %3d/%-3d  shots %3d  %6.1f s  (objects %zu, meshes %d, routines %zu)\n",
                    world->loadedStageNumber, victory ? "won" : "lost", screen ? screen->fallenEnemyCount : 0,
                    screen ? screen->totalEnemyCount : 0, counter.Shots(), scene.Time().time - stageStart, scene.ObjectCount(),
                    Mesh::LiveCount(), scene.Routines().LiveCount());
        std::fflush(stdout);
    }
    return true;
}

}  // namespace App
