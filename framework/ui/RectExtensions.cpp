/*
 * Moves a rectangle's edges by rewriting one component of offsetMin or offsetMax and reading the
 * other back unchanged. Each edge setter returns the rectangle, so calls can be nested.
 */
#include "framework/ui/RectExtensions.h"

namespace Quorvel::Standard {

using Engine::RectTransform;
using Engine::Vec2;

RectTransform& RectExtensions::Left(RectTransform& rt, float x) {
    rt.SetOffsetMin(Vec2(x, rt.OffsetMin().y));
    return rt;
}

RectTransform& RectExtensions::Right(RectTransform& rt, float x) {
    // Negated because offsets grow rightwards: an inset of 10 is stored as offsetMax.x = -10.
    rt.SetOffsetMax(Vec2(-x, rt.OffsetMax().y));
    return rt;
}

RectTransform& RectExtensions::Top(RectTransform& rt, float y) {
    rt.SetOffsetMax(Vec2(rt.OffsetMax().x, -y));
    return rt;
}

RectTransform& RectExtensions::Bottom(RectTransform& rt, float y) {
    rt.SetOffsetMin(Vec2(rt.OffsetMin().x, y));
    return rt;
}

void RectExtensions::SetFullScreen(RectTransform& rt) {
    rt.SetAnchorMin(Vec2(0.0f));
    rt.SetAnchorMax(Vec2(1.0f));
    Bottom(Right(Top(Left(rt, 0.0f), 0.0f), 0.0f), 0.0f);
    rt.SetAnchoredPosition(Vec2(0.0f));
    rt.SetLocalScale(Engine::Vec3(1.0f));
}

}  // namespace Quorvel::Standard
