#pragma once
// The shared part of the round colliders (capsule and cylinder): a shape of
// `radius` around an axis `direction`, `height` long, centred at `center` in
// the object's local space. The object's world scale scales the height by its
// component along the axis and the radius by the larger of the other two, so
// the shape stays round.

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeAxis.h"

namespace Engine {

class RoundCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    /// Radius of the round part, in local units; negative counts as its magnitude.
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Length along the axis, in local units; negative counts as its magnitude.
    float Height() const { return height; }
    void SetHeight(float value);
    ShapeAxis Direction() const { return direction; }
    void SetDirection(ShapeAxis value);

    static void Describe(FieldList<RoundCollider>& f) {
        f.Base<Collider>();
        f.Field("center", &RoundCollider::center, Vec3(0.0f));
        f.Field("radius", &RoundCollider::radius, 0.5f).Range(0.0f, 1000.0f);
        f.Field("height", &RoundCollider::height, 2.0f).Range(0.0f, 1000.0f);
        f.Field("direction", &RoundCollider::direction, ShapeAxis::Y);
    }

private:
    Vec3 center;
    float radius;
    float height;
    ShapeAxis direction;
};

}  // namespace Engine
