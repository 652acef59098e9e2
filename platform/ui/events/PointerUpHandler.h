#pragma once
// Implemented by components that react when the pointer that went down on
// their element is released, wherever that happens. The event system finds
// handlers by looking for this interface among an object's components.

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace Engine
