#pragma once
// The layout box of a UI element (a component beside the object's Transform).
//
// The rectangle follows its parent's rectangle: the anchors (anchorMin,
// anchorMax; 0..1 of the parent) mark a point or an area of the parent, the
// element's size is the anchor area's size plus sizeDelta, and the pivot
// (0..1 of the element) sits at anchoredPosition from the pivot's anchor point:
//
//   size        = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect        = (-pivot * size, size)          in the element's own space
//   localPos.xy = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//
// The object's Transform keeps that local position (its z is left alone); its
// local scale and rotation are the element's scale and Euler angles. On a root
// screen-space canvas a world position is a position in screen pixels.
//
// Changing any value moves the element and its descendants at once. Moving the
// Transform directly (SetPosition, SetParent keeping the world placement) is
// taken over as a new anchoredPosition. An object whose parent has no
// RectTransform lays out against an empty rectangle at the parent's origin.

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Rect.h"

namespace Engine {

class RectTransform final : public Component {
public:
    static constexpr std::string_view TypeName = "RectTransform";
    static void Describe(FieldList<RectTransform>& f);

    const Vec2& AnchorMin() const { return anchorMin; }
    void SetAnchorMin(const Vec2& value);
    const Vec2& AnchorMax() const { return anchorMax; }
    void SetAnchorMax(const Vec2& value);
    /// Position of the pivot relative to its anchor point.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& value);
    /// Size beyond the anchor area (the plain size when the anchors coincide).
    const Vec2& SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vec2& value);
    const Vec2& Pivot() const { return pivot; }
    /// Changes the pivot and keeps anchoredPosition, so the rectangle shifts.
    void SetPivot(const Vec2& value);

    /// Offset of the lower-left corner from the lower-left anchor.
    Vec2 OffsetMin() const;
    /// Moves the lower-left corner; the upper-right corner stays.
    void SetOffsetMin(const Vec2& value);
    /// Offset of the upper-right corner from the upper-right anchor.
    Vec2 OffsetMax() const;
    /// Moves the upper-right corner; the lower-left corner stays.
    void SetOffsetMax(const Vec2& value);

    /// Sets anchors, anchored position, size delta and pivot together, moving the
    /// element and its descendants once.
    void SetLayout(const Vec2& newAnchorMin, const Vec2& newAnchorMax, const Vec2& newAnchoredPosition,
                   const Vec2& newSizeDelta, const Vec2& newPivot);

    /// The rectangle in the element's own space (the pivot at the origin).
    [[nodiscard]] Rect GetRect() const;
    /// The rectangle of the parent's RectTransform, or an empty one at its origin.
    Rect ParentRect() const;
    /// The parent object's RectTransform, or nullptr.
    RectTransform* Parent() const;

    /// The rectangle's corners in the element's own space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> LocalCorners() const;
    /// The same corners in world space (screen pixels on a screen-space canvas), with scale and rotation.
    std::array<Vec3, 4> WorldCorners();
    /// True when the screen point, seen straight along the view axis, lies on the rectangle.
    bool ContainsScreenPoint(const Vec2& screenPoint);

    // The element's own scale and Euler angles (degrees), kept by its Transform.
    Vec3 LocalScale() const;
    void SetLocalScale(const Vec3& value);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    /// Writes the local positions of this element (and of its descendants) if it
    /// was never placed or was moved to another parent; the canvas calls this
    /// before it reads world placements.
    void EnsurePlaced();
    /// True when EnsurePlaced has something to do for this element itself.
    bool NeedsPlacement() const { return !placed || GetTransform().Parent() != placedParent; }

protected:
    void Awake() override;

private:
    Vec2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    /// Takes over a direct move of the Transform into anchoredPosition. Reading
    /// does it too, so that a later re-parenting is measured from what was read.
    void Adopt() const;
    void Place(const Rect& parent);
    void PlaceTree(const Rect& parent);
    void Relayout() { PlaceTree(ParentRect()); }

    Vec2 anchorMin;
    Vec2 anchorMax;
    mutable Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 pivot;

    // What the last placement wrote (or reading took over), to tell own moves from direct ones.
    bool placed = false;
    mutable const Transform* placedParent = nullptr;
    mutable Vec3 writtenPosition{0.0f};
    mutable Vec2 placedReference{0.0f};
};

}  // namespace Engine
