#pragma once
// Implemented by components that react to a click: the pointer is released
// over the same element (or child of it) it went down on. The event system
// finds handlers by looking for this interface among an object's components.

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
