#pragma once
// A cylinder collider: flat round ends of `radius`, `height` apart along
// `direction`, centred at `center` in the object's local space. The object's
// world scale scales the height by its component along the axis and the
// radius by the larger of the other two, so the cylinder stays round.

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeAxis.h"

namespace Engine {

class CylinderCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "CylinderCollider";

    ColliderKind Kind() const override { return ColliderKind::Cylinder; }

    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    /// Radius of the ends, in local units; negative counts as its magnitude.
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Distance between the ends, in local units; negative counts as its magnitude.
    float Height() const { return height; }
    void SetHeight(float value);
    ShapeAxis Direction() const { return direction; }
    void SetDirection(ShapeAxis value);

    static void Describe(FieldList<CylinderCollider>& f) {
        f.Base<Collider>();
        f.Field("center", &CylinderCollider::center, Vec3(0.0f));
        f.Field("radius", &CylinderCollider::radius, 0.5f).Range(0.0f, 1000.0f);
        f.Field("height", &CylinderCollider::height, 2.0f).Range(0.0f, 1000.0f);
        f.Field("direction", &CylinderCollider::direction, ShapeAxis::Y);
    }

private:
    Vec3 center;
    float radius;
    float height;
    ShapeAxis direction;
};

}  // namespace Engine
