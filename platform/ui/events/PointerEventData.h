#pragma once
// What the event system tells pointer handlers about the primary pointer.

#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    /// Where the pointer is now, in screen pixels (origin lower-left).
    Vec2 position{0.0f};
    /// Where it went down.
    Vec2 pressPosition{0.0f};
    /// The object that received the press (empty before a press lands on a handler).
    Ref<SceneObject> pressed;
    /// The topmost element under the pointer now, or empty.
    Ref<SceneObject> hit;
};

}  // namespace Engine
