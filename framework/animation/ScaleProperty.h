#pragma once
// The local scale an animation grows, shrinks or hides (scale 0) an object by.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Quorvel::Standard {

class ScaleProperty {
public:
    /// `transform` must outlive the property (it belongs to the animated object).
    explicit ScaleProperty(Engine::Transform& transform) : transform(&transform) {}

    [[nodiscard]] Engine::Vec3 Get() const { return transform->LocalScale(); }
    void Set(const Engine::Vec3& value) const { transform->SetLocalScale(value); }
    /// Scale 0: the object is not seen until its scale is set again.
    void Hide() const { transform->SetLocalScale(Engine::Vec3(0.0f)); }

private:
    Engine::Transform* transform;
};

}  // namespace Quorvel::Standard
