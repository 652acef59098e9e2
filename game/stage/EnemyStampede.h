#pragma once
// The root of a stampede group: places and turns the group at its generator,
// then hands its members over to the generator, each running along its own
// forward axis.

#include <vector>

#include "platform/core/Scene.h"

namespace Game {

class Enemy;

class EnemyStampede : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "EnemyStampede";

    /// Yaw computed by Init, degrees.
    float angle = 0.0f;

    void Init(const Engine::Vec3& startPosition, const Engine::Vec3& targetPosition, Engine::Transform& parent,
              std::vector<Engine::Ref<Enemy>>& enemies);
};

}  // namespace Game
