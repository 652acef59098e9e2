#pragma once
// A rigid body: the object moves under gravity, contacts and forces (dynamic),
// or only where it is put (kinematic). The body collides through the first
// enabled non-trigger collider of its object; that collider's centre is the
// body's centre of mass. After each step a dynamic body's placement is written
// to its object's transform; moving the transform moves the body.
//
// Position and rotation read back at once what was last set, here or on the
// transform. The simulated body takes the latest pose once, at the next step
// or query, however often it was set in between: teleporting a crowd every
// frame moves each body once per step. Queries (ray casts, overlaps) see the
// latest pose. A pose written to the transform is what the body reports
// until the next step moves it; a pose set here reaches the transform after
// the next step. Velocities act on the simulated body at once. Without a
// world (or while disabled) they all fall back to the transform, and a
// velocity set then is kept for when the body is created.
//
// Setting a value the body already has changes nothing: the body is not
// rebuilt and, if asleep, stays asleep.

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
    /// A body kept awake never falls asleep, even at rest. Switching takes
    /// effect at once; switching it off lets a resting body fall asleep again.
    bool KeepAwake() const { return keepAwake; }
    void SetKeepAwake(bool value);

    /// World position of the object's origin. Writing moves the body (keeping
    /// its rotation and velocity) at the next step or query.
    Vec3 Position() const;
    void SetPosition(const Vec3& value);
    /// World rotation. Writing turns the body (keeping its position and velocity).
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    /// Both at once, as one move.
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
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
        f.Field("keepAwake", &Rigidbody::keepAwake, false);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsInternal::WorldState;
    friend class PhysicsInternal::ObjectBinding;

    void PropertiesChanged();
    /// The binding of the simulated body; nullptr when no body is simulated.
    PhysicsInternal::ObjectBinding* Simulated() const;

    float mass;
    bool isKinematic;
    bool useGravity;
    RigidbodyConstraints constraints;
    bool keepAwake;
    Vec3 pendingVelocity{0.0f};
    PhysicsInternal::ObjectBinding* binding = nullptr;
};

}  // namespace Engine
