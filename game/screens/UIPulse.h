#pragma once
// A slow pulse: the scale animation on the same object runs forward, then
// back, then forward again, for as long as the object is shown. It starts
// each time the object is enabled and stops when the object is hidden (the
// animation's run ends with it).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Quorvel::Standard {
class UIScaleAnimation;
}

namespace Game {

class UIPulse : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "UIPulse";

    static void Describe(Engine::FieldList<UIPulse>&) {}

    void OnEnable() override;

private:
    /// Runs the animation forward and back in turn, each run after the last has ended.
    Engine::Routine PulseRoutine(Quorvel::Standard::UIScaleAnimation& animation);
};

}  // namespace Game
