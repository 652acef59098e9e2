#pragma once
// A capsule collider: a cylinder of `radius` capped by two half spheres, of
// `height` from end to end along `direction`, centred at `center` in the
// object's local space. The object's world scale scales the height by its
// component along the axis and the radius by the larger of the other two, so
// the capsule stays round. A height below twice the radius gives a sphere.

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeAxis.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider";

    ColliderKind Kind() const override { return ColliderKind::Capsule; }

    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    /// Radius of the round part, in local units; negative counts as its magnitude.
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Length from end to end (caps included), in local units; negative counts as its magnitude.
    float Height() const { return height; }
    void SetHeight(float value);
    ShapeAxis Direction() const { return direction; }
    void SetDirection(ShapeAxis value);

    static void Describe(FieldList<CapsuleCollider>& f) {
        f.Base<Collider>();
        f.Field("center", &CapsuleCollider::center, Vec3(0.0f));
        f.Field("radius", &CapsuleCollider::radius, 0.5f).Range(0.0f, 1000.0f);
        f.Field("height", &CapsuleCollider::height, 2.0f).Range(0.0f, 1000.0f);
        f.Field("direction", &CapsuleCollider::direction, ShapeAxis::Y);
    }

private:
    Vec3 center;
    float radius;
    float height;
    ShapeAxis direction;
};

}  // namespace Engine
