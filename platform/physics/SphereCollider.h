#pragma once
// A sphere collider of `radius` centred at `center` in the object's local
// space. The radius is scaled by the largest component of the object's world
// scale, so the sphere stays round.

#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "SphereCollider";

    ColliderKind Kind() const override { return ColliderKind::Sphere; }

    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(FieldList<SphereCollider>& f) {
        f.Base<Collider>();
        f.Field("center", &SphereCollider::center, Vec3(0.0f));
        f.Field("radius", &SphereCollider::radius, 0.5f).Range(0.0f, 1000.0f);
    }

private:
    Vec3 center;
    float radius;
};

}  // namespace Engine
