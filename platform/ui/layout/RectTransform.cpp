/*
 * Keeps a UI element's Transform in step with its anchor layout, in both directions. Setters call
 * Adopt, change their fields, then call Relayout, which writes local positions for the element and
 * its RectTransform descendants through PlaceTree and Place. Adopt goes the other way: it compares
 * the Transform with writtenPosition and turns a direct move into anchoredPosition. Rectangles are
 * computed up the parent chain on request, but positions are stored in the Transform, so
 * world-space reads call EnsurePlaced first.
 */
#include "platform/ui/layout/RectTransform.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/ComponentLookup.h"

namespace Engine {

void RectTransform::Describe(FieldList<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin, Vec2(0.5f));
    f.Field("anchorMax", &RectTransform::anchorMax, Vec2(0.5f));
    f.Field("anchoredPosition", &RectTransform::anchoredPosition, Vec2(0.0f));
    f.Field("sizeDelta", &RectTransform::sizeDelta, Vec2(100.0f));
    f.Field("pivot", &RectTransform::pivot, Vec2(0.5f));
}

void RectTransform::Awake() { Relayout(); }

// Reading -----------------------------------------------------------------------

RectTransform* RectTransform::Parent() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? FindComponent<RectTransform>(parent->Object()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->GetRect() : Rect();
}

// Finds the pivot's point within the anchor area: a parent spanning -100 to 100, anchors 0.25 and
// 0.75 and pivot 0 give -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.position + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// With a parent 200 wide, anchors 0.25 and 0.75, sizeDelta 20 and pivot 0.5 the width is 100 + 20
// = 120, spanning -60 to 60.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    return Rect(-pivot * size, size);
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return anchoredPosition;
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vec2(1.0f) - pivot); }

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    const Vec2 lo = r.Min();
    const Vec2 hi = r.Max();
    return {Vec3(lo.x, lo.y, 0), Vec3(lo.x, hi.y, 0), Vec3(hi.x, hi.y, 0), Vec3(hi.x, lo.y, 0)};
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    EnsurePlaced();
    std::array<Vec3, 4> corners = LocalCorners();
    const Transform& transform = GetTransform();
    for (Vec3& corner : corners) corner = transform.TransformPoint(corner);
    return corners;
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) {
    EnsurePlaced();
    // Intersect the view ray through the point (along +z) with the element's plane.
    const Transform& transform = GetTransform();
    const Vec3 normal = transform.Rotation() * Vec3(0, 0, 1);
    // A plane seen edge-on has no usable intersection, and the division by normal.z below needs a
    // value clear of zero.
    if (std::fabs(normal.z) < 1e-6f) return false;
    const Vec3 origin(screenPoint, 0.0f);
    // An unrotated element at z = 10 gives a distance of 10; the distance may be negative, so
    // planes on either side of z = 0 can be hit.
    const float distance = glm::dot(transform.Position() - origin, normal) / normal.z;
    const Vec3 local = transform.InverseTransformPoint(origin + Vec3(0, 0, distance));
    return GetRect().Contains(Vec2(local));
}

Vec3 RectTransform::LocalScale() const { return GetTransform().LocalScale(); }

void RectTransform::SetLocalScale(const Vec3& value) { GetTransform().SetLocalScale(value); }

Vec3 RectTransform::LocalEulerAngles() const { return GetTransform().LocalEulerAngles(); }

void RectTransform::SetLocalEulerAngles(const Vec3& degrees) { GetTransform().SetLocalEulerAngles(degrees); }

// Writing -----------------------------------------------------------------------

void RectTransform::SetAnchorMin(const Vec2& value) {
    Adopt();
    anchorMin = value;
    Relayout();
}

void RectTransform::SetAnchorMax(const Vec2& value) {
    Adopt();
    anchorMax = value;
    Relayout();
}

void RectTransform::SetAnchoredPosition(const Vec2& value) {
    // Needed even though the value is replaced: Place adopts again, and a direct move not yet
    // recorded would then overwrite the new anchoredPosition.
    Adopt();
    anchoredPosition = value;
    Relayout();
}

void RectTransform::SetSizeDelta(const Vec2& value) {
    Adopt();
    sizeDelta = value;
    Relayout();
}

void RectTransform::SetPivot(const Vec2& value) {
    Adopt();
    pivot = value;
    Relayout();
}

void RectTransform::SetOffsetMin(const Vec2& value) {
    Adopt();
    // With anchoredPosition 0, sizeDelta 100 and pivot 0.5 the offset is -50; setting -30 gives
    // shift 20, sizeDelta 80 and position 10, so the upper offset stays 10 + 40 = 50.
    const Vec2 shift = value - (anchoredPosition - sizeDelta * pivot);
    sizeDelta -= shift;
    anchoredPosition += shift * (Vec2(1.0f) - pivot);
    Relayout();
}

void RectTransform::SetOffsetMax(const Vec2& value) {
    Adopt();
    const Vec2 shift = value - (anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot));
    sizeDelta += shift;
    anchoredPosition += shift * pivot;
    Relayout();
}

void RectTransform::SetLayout(const Vec2& newAnchorMin, const Vec2& newAnchorMax, const Vec2& newAnchoredPosition,
                              const Vec2& newSizeDelta, const Vec2& newPivot) {
    Adopt();
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    anchoredPosition = newAnchoredPosition;
    sizeDelta = newSizeDelta;
    pivot = newPivot;
    Relayout();
}

void RectTransform::Adopt() const {
    // Before the first placement the Transform holds no position written here, so the
    // anchoredPosition field stands.
    if (!placed) return;
    const Transform& transform = GetTransform();
    const Vec3& local = transform.LocalPosition();
    if (local == writtenPosition) return;
    // Moved directly: under the same parent relative to the reference last
    // written; under a new parent (world placement kept) relative to the new one.
    const Vec2 reference = transform.Parent() == placedParent ? placedReference : AnchorReference(ParentRect());
    // If 60 was written for a reference of 50 and the Transform now stands at 75, anchoredPosition
    // becomes 25.
    anchoredPosition = Vec2(local) - reference;
    writtenPosition = local;
    placedParent = transform.Parent();
    placedReference = reference;
}

void RectTransform::Place(const Rect& parent) {
    // Must precede the write below, which would otherwise erase a direct move.
    Adopt();
    Transform& transform = GetTransform();
    const Vec2 reference = AnchorReference(parent);
    const Vec3 local(reference + anchoredPosition, transform.LocalPosition().z);
    if (local != transform.LocalPosition()) transform.SetLocalPosition(local);
    placed = true;
    placedParent = transform.Parent();
    writtenPosition = local;
    placedReference = reference;
}

void RectTransform::PlaceTree(const Rect& parent) {
    Place(parent);
    const Rect own = RectIn(parent);
    for (const Transform* child : GetTransform().Children()) {
        // A child without a RectTransform ends the descent; elements below it lay out against an
        // empty rectangle, so this element's size does not reach them.
        if (RectTransform* rect = FindComponent<RectTransform>(child->Object())) rect->PlaceTree(own);
    }
}

void RectTransform::EnsurePlaced() {
    // Ancestors first: a child's placement reads its parent's rectangle, and a
    // re-parented ancestor places its whole subtree.
    if (RectTransform* parent = Parent()) parent->EnsurePlaced();
    // Asked after the ancestors, since their PlaceTree may already have placed this element.
    if (NeedsPlacement()) Relayout();
}

}  // namespace Engine
