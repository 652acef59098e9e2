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
    static Engine::Vec3 Wrap(const Engine::Vec3& degrees) {
        return {Engine::NormalizeAngle(degrees.x), Engine::NormalizeAngle(degrees.y), Engine::NormalizeAngle(degrees.z)};
    }

private:
    Engine::Transform* transform;
};

}  // namespace Quorvel::Standard
