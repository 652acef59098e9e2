#pragma once
// Checks on runners shared by the enemy and stampede tests.

#include <gtest/gtest.h>

#include "game/enemy/Enemy.h"

namespace Testing {

// Frames faster than the 0.02 s physics step: most frames have no step.
constexpr float FastFrame = 1.0f / 144.0f;

// Whether the runner faces the way it runs (its forward axis along its direction).
inline ::testing::AssertionResult FacesItsRun(const Game::Enemy& enemy) {
    const Engine::Vec3 forward = enemy.GetTransform().Forward();
    const float alignment = glm::dot(forward, glm::normalize(enemy.direction));
    if (alignment > 0.9999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "forward (" << forward.x << ", " << forward.y << ", " << forward.z
                                         << ") against the run direction: " << alignment;
}

}  // namespace Testing
