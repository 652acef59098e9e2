#pragma once
// The local Euler angles (degrees) an animation turns an object by.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Quorvel::Standard {

class EulerAnglesProperty {
public:
    /// `transform` must outlive the property (it belongs to the animated object).
    explicit EulerAnglesProperty(Engine::Transform& transform) : transform(&transform) {}

    /// The angles read back from the rotation, each in [0, 360).
    [[nodiscard]] Engine::Vec3 Get() const { return transform->LocalEulerAngles(); }
    void Set(const Engine::Vec3& degrees) const { transform->SetLocalEulerAngles(degrees); }

    /// `degrees` brought into [0, 360) on each axis: the same rotation, kept
    /// small so that a long spin does not lose precision.
    static Engine::Vec3 Wrap(const Engine::Vec3& degrees) { return {Wrap(degrees.x), Wrap(degrees.y), Wrap(degrees.z)}; }
    /// One angle brought into [0, 360); a spin's step leaves it at most one turn out.
    static float Wrap(float degrees) {
        if (degrees >= 360.0f) degrees -= 360.0f;
        if (degrees < 0.0f) degrees += 360.0f;
        return degrees >= 0.0f && degrees < 360.0f ? degrees : Engine::NormalizeAngle(degrees);
    }

private:
    Engine::Transform* transform;
};

}  // namespace Quorvel::Standard
