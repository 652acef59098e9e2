#pragma once
// Routes the primary pointer to the UI. Each frame it reads Input: a press
// goes to the topmost element under the pointer, a release to the element that
// got the press, and a release over the element that got the press is a click.
//
// Which object gets an event: starting at the topmost hit element and walking
// up its parents, the first object with an active, enabled component
// implementing the handler interface (PointerDownHandler, PointerUpHandler,
// PointerClickHandler); every such component on that object is called. A press
// that finds no down handler is held by the click handler's object, which then
// also receives the release.
//
// The hit test finds every graphic that is a raycast target, active and
// enabled, not under a group that stops raycasts, and whose rectangle contains
// the point, topmost first: canvases from the last drawn down, and within a
// canvas later elements before earlier ones.
//
// In each engine context the most recently enabled event system is the current one; only it reads input.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/layout/CanvasItem.h"

namespace Engine {

class EventSystem final : public Component {
public:
    static constexpr std::string_view TypeName = "EventSystem";

    /// The current event system of the active engine context, or nullptr
    /// (none enabled, or no context active).
    [[nodiscard]] static EventSystem* Current();

    /// Replaces `results` with every element under `screenPoint`, topmost first.
    void RaycastAll(const Vec2& screenPoint, std::vector<RaycastResult>& results) const;

    /// Handles a press or release of the primary pointer at a screen point, as
    /// Update does for the input of each frame.
    void ProcessPress(const Vec2& screenPoint);
    void ProcessRelease(const Vec2& screenPoint);

    /// The pointer's state as handlers last saw it.
    const PointerEventData& Pointer() const { return pointer; }

    // Lifecycle: enabling makes it current; each frame it reads the input.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData pointer;
    Ref<SceneObject> clickTarget;
    mutable std::vector<CanvasItem> items;
    std::vector<RaycastResult> hits;
    bool reportedNoInput = false;
};

}  // namespace Engine
