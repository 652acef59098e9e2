#pragma once
// The UI-rectangle form of ResolutionResolver: the same five settings per
// screen class as flat fields (posStandard ... offsetVerticalIpad), applied
// once, the position always being the anchored position. On an object
// without a RectTransform it changes nothing (and says so). It applies in its
// Awake, before the other components of its object awake (AwakesFirst).

#include <string_view>

#include "framework/ui/ResolutionInfo.h"
#include "framework/ui/ScreenClass.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Quorvel::Standard {

class RectByResolution final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "RectByResolution";
    static constexpr bool AwakesFirst = true;
    static void Describe(Engine::FieldList<RectByResolution>& f);

    /// Calls Init.
    void Awake() override;

    /// Applies the field group of the device's screen class, the first time
    /// only; with no class (no measured ratio) nothing is applied.
    void Init();
    /// As Init, with `screenClass` standing in for the device's: for showing
    /// a layout as another screen would. Call it before the object awakes.
    void Init(ScreenClass screenClass);

    /// The field group of `screenClass` as a record; all zero for ScreenClass::None.
    [[nodiscard]] ResolutionInfo GroupOf(ScreenClass screenClass) const;

private:
    Engine::Vec2 posStandard{0.0f};
    float scaleStandard = 0.0f;
    Engine::Vec2 sizeStandard{0.0f};
    Engine::Vec2 offsetHorizontalStandard{0.0f};
    Engine::Vec2 offsetVerticalStandard{0.0f};
    Engine::Vec2 posGalaxy{0.0f};
    float scaleGalaxy = 0.0f;
    Engine::Vec2 sizeGalaxy{0.0f};
    Engine::Vec2 offsetHorizontalGalaxy{0.0f};
    Engine::Vec2 offsetVerticalGalaxy{0.0f};
    Engine::Vec2 posGalaxyTab{0.0f};
    float scaleGalaxyTab = 0.0f;
    Engine::Vec2 sizeGalaxyTab{0.0f};
    Engine::Vec2 offsetHorizontalGalaxyTab{0.0f};
    Engine::Vec2 offsetVerticalGalaxyTab{0.0f};
    Engine::Vec2 posIpad{0.0f};
    float scaleIpad = 0.0f;
    Engine::Vec2 sizeIpad{0.0f};
    Engine::Vec2 offsetHorizontalIpad{0.0f};
    Engine::Vec2 offsetVerticalIpad{0.0f};
    bool initialized = false;
};

}  // namespace Quorvel::Standard
