#pragma once
// Press feedback of the button on the same object: when the pointer goes down
// the button shrinks by decreaseScale over 0.1 s of real time, its drop
// shadows move towards clickedShadowDist and a 30 ms vibration is asked of
// the device services (which vibrate only while sound is on); when the pointer
// is released it snaps back. StayClicked holds the pressed look (pressed
// colour and scale, re-applied every frame) until ReleaseClicked. A button
// that is hidden mid-press or while held shows its normal look when it is
// shown again. The pressed scale never goes below 0.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/core/Operations.h"
#include "platform/core/Routine.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerUpHandler.h"

namespace Engine {
class Button;
class Shadow;
}  // namespace Engine

namespace Quorvel::Standard {

class UIButtonAnimation final : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    static constexpr std::string_view TypeName = "UIButtonAnimation";
    /// Seconds of real time the press takes.
    static constexpr float PressTime = 0.1f;
    /// Milliseconds of vibration a press asks for.
    static constexpr int PressVibration = 30;

    /// Taken off each component of the initial scale for the pressed look.
    float decreaseScale = 0.05f;
    /// A press asks for a short vibration.
    bool playButtonSound = true;
    /// A press also moves the shadows towards clickedShadowDist.
    bool decreaseShadow = true;
    /// Shadow offset of the fully pressed look.
    Engine::Vec2 clickedShadowDist{0.0f};

    static void Describe(Engine::FieldList<UIButtonAnimation>& f);
    static void Operations(Engine::OperationList<UIButtonAnimation>& o) {
        o.Operation("StayClicked", &UIButtonAnimation::StayClicked);
        o.Operation("ReleaseClicked", &UIButtonAnimation::ReleaseClicked);
    }

    [[nodiscard]] Engine::Vec3 InitScale() const { return initScale; }
    /// initScale less decreaseScale on each axis, held at 0 or above.
    [[nodiscard]] Engine::Vec3 ClickedScale() const { return clickedScale; }
    /// The shadow effects found at creation, on the object and its active children.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Shadow>>& Shadows() const { return shadows; }

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    /// Holds the pressed colour and scale until ReleaseClicked.
    void StayClicked();
    /// Back to the normal colour and the initial scale; the shadows stay as they are.
    void ReleaseClicked();

protected:
    /// Finds the button and the shadows and captures the initial look.
    void Awake() override;
    /// Puts the normal look back, so the button is not shown pressed next time.
    void OnDisable() override;

private:
    Engine::Routine ScaleRoutine();
    Engine::Routine StayClickedRoutine();
    void SetShadowDistances(float fraction);
    void RestoreShadows();
    void SetTint(bool pressedColor);

    std::vector<Engine::Ref<Engine::Shadow>> shadows;
    Engine::Vec3 initScale{1.0f};
    Engine::Vec3 clickedScale{1.0f};
    Engine::Button* button = nullptr;
    std::vector<Engine::Vec2> initShadowDistances;
    Engine::RoutineHandle scaleRoutine;
    Engine::RoutineHandle stayClickedRoutine;
};

}  // namespace Quorvel::Standard
