#pragma once
// The root of a stage instance: adds up how many enemies its generators will
// produce, starts them together when play begins and stops them when the
// stage ends. Winning and losing are decided elsewhere (the play screen counts
// the falls; the player dies on contact).

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Game {

class EnemyGen;
class PlayerCtrl;

class Stage : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Stage";

    Engine::Ref<PlayerCtrl> playerCtrl;
    /// Run once for every enemy that falls; handed to every generator at Play.
    Engine::Callback<> onEnemyFallen;
    /// Receives the enemy total at Play.
    Engine::Callback<int> onEnemyCount;
    std::vector<Engine::Ref<EnemyGen>> enemyGens;
    int totalEnemyCount = 0;

    static void Describe(Engine::FieldList<Stage>& f);

    /// Collects the active generators and adds up the enemy total.
    void Init();
    /// Reports the total, enables shooting after 0.1 s and starts every generator.
    void Play();
    /// Stops every generator; every spawned enemy dances.
    void Fail();
    /// Stops every generator; the player dances.
    void Complete();
    void EnableShooting();
};

}  // namespace Game
