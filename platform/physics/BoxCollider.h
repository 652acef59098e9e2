#pragma once
// A box collider: a box of `size` centred at `center`, both in the object's
// local space (scaled by the object's world scale).

#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "BoxCollider";

    ColliderKind Kind() const override { return ColliderKind::Box; }

    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    /// Edge lengths in local units; negative lengths count as their magnitude.
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& value);

    static void Describe(FieldList<BoxCollider>& f) {
        f.Base<Collider>();
        f.Field("center", &BoxCollider::center, Vec3(0.0f));
        f.Field("size", &BoxCollider::size, Vec3(1.0f));
    }

private:
    Vec3 center;
    Vec3 size;
};

}  // namespace Engine
