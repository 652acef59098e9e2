#pragma once
// What a physics world is made with: fill one, then create the PhysicsWorld.

#include "platform/core/Math.h"

namespace Engine {

struct PhysicsSettings {
    /// Acceleration of every body that uses gravity, in m/s².
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    /// Velocity iterations of the contact solver per step; more is stiffer and slower.
    int solverIterations = 10;
};

}  // namespace Engine
