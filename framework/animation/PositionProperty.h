#pragma once
// The position an animation moves: the anchored position of the object's UI
// rectangle when it has one, otherwise the x and y of its local position
// (written with z = 0).

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

class PositionProperty {
public:
    /// `rect` may be null; both must outlive the property (they belong to the animated object).
    PositionProperty(Engine::Transform& transform, Engine::RectTransform* rect) : transform(&transform), rect(rect) {}

    [[nodiscard]] Engine::Vec2 Get() const {
        if (rect) return rect->AnchoredPosition();
        const Engine::Vec3& p = transform->LocalPosition();
        return {p.x, p.y};
    }
    void Set(const Engine::Vec2& value) const {
        if (rect) {
            rect->SetAnchoredPosition(value);
        } else {
            transform->SetLocalPosition(Engine::Vec3(value.x, value.y, 0.0f));
        }
    }

private:
    Engine::Transform* transform;
    Engine::RectTransform* rect;
};

}  // namespace Quorvel::Standard
