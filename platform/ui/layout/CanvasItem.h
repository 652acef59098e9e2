#pragma once
// One graphic of a canvas as the canvas walk finds it: where it is drawn and
// what its groups make of it.

#include "platform/core/Math.h"
#include "platform/graphics/Rect.h"

namespace Engine {

class Graphic;

struct CanvasItem {
    Graphic* graphic = nullptr;
    /// The graphic's own space to screen pixels.
    Mat4 localToWorld{1.0f};
    /// The graphic's rectangle in its own space.
    Rect rect;
    /// Product of the alphas of the enabled groups on the graphic's object and above.
    float alpha = 1.0f;
    /// False when a group on the way down stops hit tests.
    bool blocksRaycasts = true;
};

}  // namespace Engine
