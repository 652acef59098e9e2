#pragma once
// One element found under a screen point by the event system's hit test.

#include "platform/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    /// The graphic's object.
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    /// The canvas that draws the graphic.
    Canvas* canvas = nullptr;
    /// The tested point, in screen pixels.
    Vec2 screenPosition{0.0f};
};

}  // namespace Engine
