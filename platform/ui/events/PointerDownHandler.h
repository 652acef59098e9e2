#pragma once
// Implemented by components that react when the primary pointer goes down on
// their element, or on a child of it that handles no press itself. The event
// system finds handlers by looking for this interface among an object's components.

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace Engine
