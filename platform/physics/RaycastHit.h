#pragma once
// Where a ray cast hit.

#include "platform/core/Math.h"

namespace Engine {

class Collider;

struct RaycastHit {
    /// World point of the hit.
    Vec3 point{0.0f};
    /// Unit surface normal at the hit, facing the ray's origin side.
    Vec3 normal{0.0f};
    /// Distance from the ray's origin to `point`, in world units.
    float distance = 0.0f;
    /// The collider hit; valid until that collider is destroyed.
    Collider* collider = nullptr;
};

}  // namespace Engine
