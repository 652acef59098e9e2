#pragma once
// Pointer-down and pointer-up events for any element: add this component and
// listen to Down() and Up(). Down fires when the pointer goes down on the
// element, Up when that press is released (wherever the pointer is then).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerUpHandler.h"

namespace Engine {

class PointerEvents final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr std::string_view TypeName = "PointerEvents";

    Event<const PointerEventData&>& Down() { return down; }
    Event<const PointerEventData&>& Up() { return up; }

    void OnPointerDown(const PointerEventData& data) override { down.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { up.Invoke(data); }

private:
    Event<const PointerEventData&> down;
    Event<const PointerEventData&> up;
};

}  // namespace Engine
