/*
 * Runs a stage through its generators. Init must come before Play, since it collects the
 * generators and the total that Play uses; Fail or Complete then ends the spawning.
 */
#include "game/stage/Stage.h"

#include "framework/util/BehaviourExtensions.h"
#include "game/enemy/Enemy.h"
#include "game/player/PlayerCtrl.h"
#include "game/stage/EnemyGen.h"
#include "platform/core/Log.h"

namespace Game {

using namespace Engine;

void Stage::Describe(FieldList<Stage>& f) { f.Field("playerCtrl", &Stage::playerCtrl); }

void Stage::Init() {
    std::vector<EnemyGen*> found;
    Object().GetComponentsInChildren<EnemyGen>(found);
    enemyGens.assign(found.begin(), found.end());
    // Counted afresh, so a second Init of the same stage gives the same total.
    totalEnemyCount = 0;
    // For example, 5 single runners and a generator of 2 stampedes make 5 + 22 = 27.
    for (const Ref<EnemyGen>& gen : enemyGens) totalEnemyCount += gen->GetTotalCount();
}

void Stage::Play() {
    // Reported before any generator starts, so the listener has the total before the first fall.
    onEnemyCount.Invoke(totalEnemyCount);
    Quorvel::Standard::BehaviourExtensions::DelayExecute(*this, 0.1f, Callback<>::Bind(*this, &Stage::EnableShooting));
    PlayerCtrl* player = playerCtrl.Get();
    if (!player) Log::Error("stage '", Object().Path(), "' has no player");
    // Read once: all generators get the same target, the origin if there is no player.
    const Vec3 playerPosition = player ? player->GetTransform().Position() : Vec3(0.0f);
    for (const Ref<EnemyGen>& gen : enemyGens) {
        if (!gen) continue;
        // Handed over here, so the stage's own callback must be set before Play.
        gen->onEnemyFallen = onEnemyFallen;
        gen->Play(playerPosition);
    }
}

void Stage::Fail() {
    for (const Ref<EnemyGen>& gen : enemyGens) {
        if (!gen) continue;
        // Stopped first, so no enemy spawns after the others have begun to dance.
        gen->StopAllRoutines();
        for (const Ref<Enemy>& enemy : gen->enemies) {
            if (enemy) enemy->Dance();
        }
    }
}

void Stage::Complete() {
    for (const Ref<EnemyGen>& gen : enemyGens) {
        if (gen) gen->StopAllRoutines();
    }
    if (PlayerCtrl* player = playerCtrl.Get()) player->Dance();
}

void Stage::EnableShooting() {
    if (PlayerCtrl* player = playerCtrl.Get()) player->canShoot = true;
}

}  // namespace Game
