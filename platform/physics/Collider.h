#pragma once
// Base of the 3D colliders. A collider takes part in the current physics world
// while it is enabled and its object is active: on an object with a Rigidbody
// it shapes that body, otherwise it is static and follows its object's
// transform. Its layer is its object's layer. A trigger collider does not push
// anything; it reports the colliders of bodies that overlap it through
// OnTriggerEnter / OnTriggerStay / OnTriggerExit on the components of both
// objects. When a collider stops taking part (disabled, object deactivated or
// destroyed) its trigger contacts end at once: OnTriggerExit runs inside that
// call for the components of both objects that are still active and enabled.
// Its material sets its friction and bounce, and the damping of the body it
// shapes (PhysicsMaterial.h tells how two colliders' values combine).
//
// Setting a value a collider already has changes nothing: the collider is not
// rebuilt and resting bodies stay asleep.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/PhysicsMaterial.h"

namespace Engine {

namespace PhysicsInternal {
struct ColliderEntry;
class WorldState;
}  // namespace PhysicsInternal

enum class ColliderKind { Box, Sphere, Capsule, Cylinder, Mesh };

class Collider : public Component {
public:
    Collider();

    virtual ColliderKind Kind() const = 0;

    /// A trigger reports overlaps instead of colliding. Switching rebuilds the
    /// collider in the world; contacts of the other kind begin at the next step.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);

    /// Takes effect at once, on the next contacts; the collider is not rebuilt.
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value);

    /// Identity that stays the same for the collider's whole life.
    std::uint32_t Id() const { return id; }

    static void Describe(FieldList<Collider>& f) {
        f.Field("isTrigger", &Collider::isTrigger, false);
        f.Field("material", &Collider::material, PhysicsMaterial{});
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Subclasses call this after changing their geometry: the world rebuilds
    /// the collider's shape at once, so queries see the change immediately.
    void GeometryChanged();
    /// Stores `value` in `field` and rebuilds the shape, unless it is already there.
    template <typename T>
    void SetGeometry(T& field, const T& value) {
        if (field == value) return;
        field = value;
        GeometryChanged();
    }

private:
    friend class PhysicsInternal::WorldState;

    bool isTrigger = false;
    PhysicsMaterial material;
    std::uint32_t id;
    PhysicsInternal::ColliderEntry* entry = nullptr;
};

}  // namespace Engine
