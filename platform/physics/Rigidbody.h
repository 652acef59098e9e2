#pragma once
// A rigid body: the object moves under gravity, contacts and forces (dynamic),
// or only where it is put (kinematic). The body collides through the first
// enabled non-trigger collider of its object; that collider's centre is the
// body's centre of mass. After each step a dynamic body's placement is written
// to its object's transform; moving the transform moves the body.
//
// Position, rotation and velocity act on the simulated body at once and read
// back at once. A pose written to the transform is what the body reports
// until the next step moves it. Without a world (or while disabled) they fall
// back to the transform, and a velocity set then is kept for when the body is
// created.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace Engine {

namespace PhysicsInternal {
class ObjectBinding;
class WorldState;
}  // namespace PhysicsInternal

class Rigidbody final : public Component {
public:
    static constexpr std::string_view TypeName = "Rigidbody";

    /// Mass in kilograms; a non-positive mass is replaced by a small one (with a warning).
    float Mass() const { return mass; }
    void SetMass(float value);
    /// A kinematic body is moved only by its transform or SetPosition / SetRotation
    /// and pushes dynamic bodies without being pushed. Switching keeps the placement.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// Frozen axes keep their position / rotation; velocities along them are dropped.
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    /// World position of the object's origin. Writing moves the body now and keeps its velocity.
    Vec3 Position() const;
    void SetPosition(const Vec3& value);
    /// World rotation. Writing turns the body now and keeps its velocity.
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    /// Linear velocity in m/s. Has no effect on a kinematic body.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& value);
    /// Angular velocity in radians per second about the world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& value);

    /// Pushes the body away from `centre` with `force` newtons for the next step,
    /// falling off linearly to nothing at `radius` (a radius of 0 gives the
    /// full force at any distance). Bodies beyond the radius and kinematic
    /// bodies are not pushed.
    void AddExplosionForce(float force, const Vec3& centre, float radius);

    /// True while the simulation has put the body to rest.
    bool IsSleeping() const;

    static void Describe(FieldList<Rigidbody>& f) {
        f.Field("mass", &Rigidbody::mass, 1.0f).Range(0.001f, 100000.0f);
        f.Field("isKinematic", &Rigidbody::isKinematic, false);
        f.Field("useGravity", &Rigidbody::useGravity, true);
        f.Field("constraints", &Rigidbody::constraints, RigidbodyConstraints::None);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsInternal::WorldState;
    friend class PhysicsInternal::ObjectBinding;

    void PropertiesChanged();
    /// The binding of the simulated body, moved to the transform first if that
    /// moved since last seen; nullptr when no body is simulated.
    PhysicsInternal::ObjectBinding* SyncedBinding() const;

    float mass;
    bool isKinematic;
    bool useGravity;
    RigidbodyConstraints constraints;
    Vec3 pendingVelocity{0.0f};
    PhysicsInternal::ObjectBinding* binding = nullptr;
};

}  // namespace Engine
