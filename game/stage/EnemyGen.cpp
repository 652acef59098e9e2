/*
 * Spawns enemies on a timer and keeps a reference to each. The stage asks for the total first,
 * then sets the callback and calls Play, which starts a routine that puts out one unit per turn. A
 * unit is one enemy or a whole stampede group; either way its enemies end up in the same list with
 * this generator's callback and speed.
 */
#include "game/stage/EnemyGen.h"

#include "game/enemy/Enemy.h"
#include "game/stage/EnemyStampede.h"
#include "platform/core/Log.h"

namespace Game {

using namespace Engine;

void EnemyGen::Describe(FieldList<EnemyGen>& f) {
    f.Field("enemyTemplate", &EnemyGen::enemyTemplate);
    f.Field("enemyStampedeTemplate", &EnemyGen::enemyStampedeTemplate);
    f.Field("delayTime", &EnemyGen::delayTime, 5.0f).Range(0.0f, 600.0f);
    f.Field("intervalTime", &EnemyGen::intervalTime, 1.0f).Range(0.0f, 600.0f);
    f.Field("enemyCount", &EnemyGen::enemyCount, 5).Range(1, 100);
    f.Field("speed", &EnemyGen::speed, 2.0f).Range(0.1f, 20.0f);
    f.Field("enemyStampede", &EnemyGen::enemyStampede, false);
}

int EnemyGen::GetTotalCount() {
    // A count below 1 spawns nothing (see SpawnRoutine), so it adds nothing.
    const int units = enemyCount > 0 ? enemyCount : 0;
    // The planned number, known before anything spawns: 5 units make 5 runners, or 55 enemies as
    // stampedes.
    totalCount = enemyStampede ? units * StampedeSize : units;
    return totalCount;
}

void EnemyGen::Play(const Vec3& playerPosition) { StartRoutine(SpawnRoutine(playerPosition)); }

// Takes the position by value: the routine goes on after Play has returned, when a reference could
// be dangling.
Routine EnemyGen::SpawnRoutine(Vec3 playerPosition) {
    int remaining = enemyCount;
    if (remaining < 1) {
        // Counting down from below 1 would never reach 0 and spawn without end.
        Log::Error("EnemyGen on '", Object().Path(), "' has enemyCount ", enemyCount, "; it spawns nothing");
        co_return;
    }
    // With a delay of 5, an interval of 1 and 3 units, they appear about 5, 6 and 7 seconds after
    // Play.
    co_await WaitForSeconds(delayTime);
    while (true) {
        SpawnUnit(playerPosition);
        // Checked before the wait, so the routine ends right after its last unit.
        if (--remaining == 0) co_return;
        co_await WaitForSeconds(intervalTime);
    }
}

void EnemyGen::SpawnUnit(const Vec3& playerPosition) {
    Scene& scene = *Object().GetScene();
    Transform& self = GetTransform();
    const Vec3 position = self.Position();
    if (!enemyStampede) {
        if (!enemyTemplate || !enemyTemplate->Root()) {
            Log::Error("EnemyGen on '", Object().Path(), "' has no enemy template");
            return;
        }
        SceneObject& object = scene.Instantiate(*enemyTemplate, position, IdentityQuat());
        Enemy* enemy = object.GetComponent<Enemy>();
        if (!enemy) {
            Log::Error("enemy template '", enemyTemplate->Name(), "' has no Enemy component");
            // Without its component the object could not be set up or tracked, so it does not stay
            // in the scene.
            scene.Destroy(object);
            return;
        }
        enemy->Init(position, playerPosition);
        object.GetTransform().SetParent(&self, true);
        enemy->onEnemyFallen = onEnemyFallen;
        enemy->speed = speed;
        enemies.emplace_back(enemy);
        return;
    }
    if (!enemyStampedeTemplate || !enemyStampedeTemplate->Root()) {
        Log::Error("EnemyGen on '", Object().Path(), "' has no stampede template");
        return;
    }
    SceneObject& object = scene.Instantiate(*enemyStampedeTemplate, position, IdentityQuat());
    EnemyStampede* group = object.GetComponent<EnemyStampede>();
    if (!group) {
        Log::Error("stampede template '", enemyStampedeTemplate->Name(), "' has no EnemyStampede component");
        scene.Destroy(object);
        return;
    }
    group->Init(position, playerPosition, self, enemies);
    object.GetTransform().SetParent(&self, true);
    // The list also holds the earlier groups, whose living members just get the same values again;
    // references that no longer lead to an enemy are skipped.
    for (const Ref<Enemy>& enemy : enemies) {
        if (!enemy) continue;
        enemy->onEnemyFallen = onEnemyFallen;
        enemy->speed = speed;
    }
}

}  // namespace Game
