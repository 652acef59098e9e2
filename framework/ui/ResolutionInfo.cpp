/*
 * Turns one settings record into writes on a Transform and, where there is one, a RectTransform.
 * ApplyTo tests each setting for 0 before touching the element; position and size pairs are merged
 * per component by Replaced, while insets go edge by edge through RectExtensions.
 */
#include "framework/ui/ResolutionInfo.h"

#include "framework/ui/RectExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using Engine::Vec2;
using Engine::Vec3;

namespace {

bool Zero(const Vec2& v) { return v.x == 0.0f && v.y == 0.0f; }

/// `current` with each component that `wanted` gives (non-zero) replaced.
Vec2 Replaced(const Vec2& current, const Vec2& wanted) {
    // With current (30, 40) and wanted (0, 12) the result is (30, 12).
    return Vec2(wanted.x != 0.0f ? wanted.x : current.x, wanted.y != 0.0f ? wanted.y : current.y);
}

}  // namespace

void ResolutionInfo::Describe(Engine::FieldList<ResolutionInfo>& f) {
    f.Field("Pos", &ResolutionInfo::Pos);
    f.Field("Scale", &ResolutionInfo::Scale);
    f.Field("Size", &ResolutionInfo::Size);
    f.Field("OffsetHorizontal", &ResolutionInfo::OffsetHorizontal);
    f.Field("OffsetVertical", &ResolutionInfo::OffsetVertical);
}

void ResolutionInfo::ApplyTo(Engine::Transform& transform, Engine::RectTransform* rect, std::string_view owner) const {
    if (!Zero(Pos)) {
        if (rect) {
            rect->SetAnchoredPosition(Replaced(rect->AnchoredPosition(), Pos));
        } else {
            const Vec3 local = transform.LocalPosition();
            const Vec2 moved = Replaced(Vec2(local.x, local.y), Pos);
            transform.SetLocalPosition(Vec3(moved.x, moved.y, 0.0f));
        }
    }
    if (Scale != 0.0f) transform.SetLocalScale(Vec3(Scale));
    if (!rect) {
        // Warns just when something is really dropped: a record with position and scale alone
        // applies to a plain object silently.
        if (!Zero(Size) || !Zero(OffsetHorizontal) || !Zero(OffsetVertical)) {
            Engine::Log::Warning(owner, ": the object has no RectTransform; its size and inset settings are skipped");
        }
        return;
    }
    if (!Zero(Size)) rect->SetSizeDelta(Replaced(rect->SizeDelta(), Size));
    // Each inset is tested separately, so OffsetHorizontal (20, 0) puts the left edge at
    // offsetMin.x = 20 and leaves the right edge alone.
    if (OffsetHorizontal.x != 0.0f) RectExtensions::Left(*rect, OffsetHorizontal.x);
    if (OffsetHorizontal.y != 0.0f) RectExtensions::Right(*rect, OffsetHorizontal.y);
    if (OffsetVertical.x != 0.0f) RectExtensions::Top(*rect, OffsetVertical.x);
    if (OffsetVertical.y != 0.0f) RectExtensions::Bottom(*rect, OffsetVertical.y);
}

}  // namespace Quorvel::Standard
