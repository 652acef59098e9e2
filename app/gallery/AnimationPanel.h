#pragma once
// A gallery page's controls for the framework's animations: Play starts every
// animation of the page forwards, Reverse plays them backwards (the UI ones
// through a UIAnimationReverser), Reset stops them and puts every element back
// as it was, and the slow-motion switch sets the game's time scale, which the
// animations on scaled time follow and the real-time ones ignore. Leaving the
// page puts the time scale back to 1.

#include <string_view>
#include <vector>

#include "framework/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quorvel::Standard {
class SimpleAnimation;
class UIAnimation;
class UIAnimationReverser;
class UIMoveAnimation;
class UINumberAnimation;
}  // namespace Quorvel::Standard

namespace Gallery {

class AnimationPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimationPanel";

    /// The time scale of slow motion.
    static constexpr float SlowTimeScale = 0.25f;

    static void Describe(Engine::FieldList<AnimationPanel>& f);
    static void Operations(Engine::OperationList<AnimationPanel>& o);

    /// Shows the state line.
    void Awake() override;
    void OnDisable() override;

    void Play();
    void Reverse();
    void Reset();
    void ToggleSlowMotion();

private:
    void ShowState();
    [[nodiscard]] float TimeScale() const;
    void SetTimeScale(float scale);

    Engine::Ref<Engine::Text> stateText;
    std::vector<Engine::Ref<Quorvel::Standard::SimpleAnimation>> simpleAnimations;
    Engine::Ref<Quorvel::Standard::UIAnimationReverser> reverser;
    Engine::Ref<Quorvel::Standard::UIMoveAnimation> bentMove;
    Quorvel::Standard::AnimationCurve bendCurve;
    Engine::Ref<Quorvel::Standard::UINumberAnimation> number;
    int countTo = 0;
};

}  // namespace Gallery
