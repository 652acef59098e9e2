#pragma once
// Changes its element's position, scale, size and insets once, by the
// device's screen class: one ResolutionInfo per class, 0 meaning "as laid
// out". It works on any object; size and insets need a RectTransform.
//
// It applies in its Awake, which runs before the other components of its
// object awake (AwakesFirst), so an animation there captures the adapted
// layout as its start. Another component may call Init earlier; it still
// applies only once. The class comes from DeviceManager, which measures the
// screen on the first query when no manager has been created yet.

#include <optional>
#include <string_view>
#include <utility>

#include "framework/ui/ResolutionInfo.h"
#include "framework/ui/ScreenClass.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Quorvel::Standard {

class ResolutionResolver final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ResolutionResolver";
    static constexpr bool AwakesFirst = true;
    static void Describe(Engine::FieldList<ResolutionResolver>& f);

    /// Calls Init.
    void Awake() override;

    /// Applies the record of the device's screen class, the first time only;
    /// with no class (no measured ratio) nothing is applied.
    void Init();
    /// As Init, with `screenClass` standing in for the device's: for showing
    /// a layout as another screen would. Call it before the object awakes.
    void Init(ScreenClass screenClass);

    /// The record that was applied; empty until then, and when no class held.
    [[nodiscard]] const std::optional<ResolutionInfo>& CurResolutionInfo() const { return curResolutionInfo; }
    void SetCurResolutionInfo(std::optional<ResolutionInfo> value) { curResolutionInfo = std::move(value); }

    /// On an object with a RectTransform sets its anchored position to (x, y),
    /// otherwise the local position to (x, y, z).
    void SetPos(const Engine::Vec3& value);

    /// The record for `screenClass`; nullptr for ScreenClass::None.
    [[nodiscard]] const ResolutionInfo* RecordOf(ScreenClass screenClass) const;

private:
    bool initialized = false;
    ResolutionInfo standard;
    ResolutionInfo galaxy;
    ResolutionInfo galaxyTab;
    ResolutionInfo ipad;
    std::optional<ResolutionInfo> curResolutionInfo;
};

}  // namespace Quorvel::Standard
