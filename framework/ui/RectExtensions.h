#pragma once
// Edge operations on a UI rectangle: each sets one edge's inset from its
// anchor and leaves the other three edges where they are; SetFullScreen
// stretches the rectangle over its whole parent.

#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

class RectExtensions {
public:
    /// The left edge `x` units right of the left anchor (offsetMin.x = x). Returns `rt`.
    static Engine::RectTransform& Left(Engine::RectTransform& rt, float x);
    /// The right edge `x` units left of the right anchor (offsetMax.x = -x). Returns `rt`.
    static Engine::RectTransform& Right(Engine::RectTransform& rt, float x);
    /// The top edge `y` units below the top anchor (offsetMax.y = -y). Returns `rt`.
    static Engine::RectTransform& Top(Engine::RectTransform& rt, float y);
    /// The bottom edge `y` units above the bottom anchor (offsetMin.y = y). Returns `rt`.
    static Engine::RectTransform& Bottom(Engine::RectTransform& rt, float y);

    /// Anchors (0,0)-(1,1), every inset 0, anchored position (0,0), local
    /// scale (1,1,1): the rectangle covers its parent exactly. The pivot stays.
    static void SetFullScreen(Engine::RectTransform& rt);
};

}  // namespace Quorvel::Standard
