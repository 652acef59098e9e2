#pragma once
// An enemy generator: from its own position it puts out `enemyCount` units,
// the first `delayTime` seconds after Play and then one every
// `intervalTime` seconds: single runners, or stampede groups of 11.

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Game {

class Enemy;

class EnemyGen : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "EnemyGen";
    /// Members of one stampede group.
    static constexpr int StampedeSize = 11;

    Engine::TemplateRef enemyTemplate;
    Engine::TemplateRef enemyStampedeTemplate;
    /// Seconds of scaled time between Play and the first unit.
    float delayTime;
    /// Seconds of scaled time between two units.
    float intervalTime;
    /// Units to put out; at least 1 (content with less is rejected).
    int enemyCount;
    /// Run speed of every enemy it spawns, units per second.
    float speed;
    bool enemyStampede;

    /// Copy of the stage's callback, handed to every enemy it spawns.
    Engine::Callback<> onEnemyFallen;
    int totalCount = 0;
    /// Every enemy spawned, in spawn order; never emptied.
    std::vector<Engine::Ref<Enemy>> enemies;

    static void Describe(Engine::FieldList<EnemyGen>& f);

    /// `enemyCount` (0 when below 1), times 11 for a stampede generator; also kept in `totalCount`.
    [[nodiscard]] int GetTotalCount();
    void Play(const Engine::Vec3& playerPosition);
    Engine::Routine SpawnRoutine(Engine::Vec3 playerPosition);

private:
    void SpawnUnit(const Engine::Vec3& playerPosition);
};

}  // namespace Game
