#pragma once
// The group opacity an animation blinks or fades: the alpha of the
// CanvasGroup on the animated element, which multiplies the opacity of the
// element and its children.

#include "platform/ui/layout/CanvasGroup.h"

namespace Quorvel::Standard {

class OpacityProperty {
public:
    /// `group` may be null (then Present() is false and nothing is written);
    /// it must outlive the property (it belongs to the animated element).
    explicit OpacityProperty(Engine::CanvasGroup* group) : group(group) {}

    [[nodiscard]] bool Present() const { return group != nullptr; }
    [[nodiscard]] float Get() const { return group ? group->Alpha() : 1.0f; }
    void Set(float value) const {
        if (group) group->SetAlpha(value);
    }

private:
    Engine::CanvasGroup* group;
};

}  // namespace Quorvel::Standard
