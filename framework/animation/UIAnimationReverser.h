#pragma once
// Plays a group of UI animations backwards, or stops and resets them.

#include <string_view>
#include <vector>

#include "framework/animation/UIAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Quorvel::Standard {

class UIAnimationReverser final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "UIAnimationReverser";

    /// The animations, in order; entries may be missing.
    std::vector<Engine::Ref<UIAnimation>> animations;

    static void Describe(Engine::FieldList<UIAnimationReverser>& f);
    static void Operations(Engine::OperationList<UIAnimationReverser>& o) {
        o.Operation("StartAnimation", &UIAnimationReverser::StartAnimation);
        o.Operation("StopAnimation", &UIAnimationReverser::StopAnimation);
    }

    /// Starts a reversed run of every present entry, in order.
    void StartAnimation();
    /// Deactivates and at once reactivates every present entry's object, in
    /// order: its run ends, and an entry with animateOnEnable starts a fresh
    /// forward run.
    void StopAnimation();
};

}  // namespace Quorvel::Standard
