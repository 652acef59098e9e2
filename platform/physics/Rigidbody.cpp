/*
 * Gives a rigid body's properties, pose and motion one interface, whether or not it is being
 * simulated. Simulated() makes the choice: with a Bullet body behind the binding, calls go to that
 * body; without one, poses go to the transform and the linear velocity to pendingVelocity. Most
 * property setters rebuild the binding when their value changes, while pose, velocity and force
 * calls act on the existing body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/WorldState.h"

namespace Engine {

using PhysicsInternal::FromBullet;
using PhysicsInternal::ToBullet;

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = Context().Find<PhysicsWorld>()) {
        world->State().Add(*this);
    } else {
        Log::Warning("Rigidbody on '", Object().Path(), "' is not simulated: no physics world exists");
    }
}

void Rigidbody::OnDisable() {
    if (binding) binding->State().Remove(*this);
}

void Rigidbody::PropertiesChanged() {
    if (binding) binding->Rebuild();
}

void Rigidbody::SetMass(float value) {
    if (mass == value) return;
    mass = value;
    PropertiesChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    PropertiesChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    PropertiesChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (constraints == value) return;
    constraints = value;
    PropertiesChanged();
}

// Unlike the other properties this one does not rebuild the binding; the setting is applied to it
// directly.
void Rigidbody::SetKeepAwake(bool value) {
    if (keepAwake == value) return;
    keepAwake = value;
    if (binding) binding->ApplyKeepAwake();
}

// A binding alone is not enough, since its rigidBody can be null; callers may use rigidBody
// unchecked once this returns non-null.
PhysicsInternal::ObjectBinding* Rigidbody::Simulated() const { return binding && binding->rigidBody ? binding : nullptr; }

Vec3 Rigidbody::Position() const {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated) return GetTransform().Position();
    Vec3 position;
    Quat rotation;
    simulated->LatestPose(position, rotation);
    return position;
}

Quat Rigidbody::Rotation() const {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated) return GetTransform().Rotation();
    Vec3 position;
    Quat rotation;
    simulated->LatestPose(position, rotation);
    return rotation;
}

void Rigidbody::SetPosition(const Vec3& value) {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated) {
        GetTransform().SetPosition(value);
        return;
    }
    Vec3 position;
    Quat rotation;
    // SetPose takes a whole pose, so the half that is not being changed is read back first. Using
    // LatestPose rather than the transform keeps a rotation set just before this call.
    simulated->LatestPose(position, rotation);
    simulated->SetPose(value, rotation);
}

void Rigidbody::SetRotation(const Quat& value) {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated) {
        GetTransform().SetRotation(value);
        return;
    }
    Vec3 position;
    Quat rotation;
    simulated->LatestPose(position, rotation);
    // Normalized because callers may pass a quaternion that has drifted from unit length, for
    // example after many multiplications.
    simulated->SetPose(position, glm::normalize(value));
}

void Rigidbody::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated) {
        GetTransform().SetPositionAndRotation(position, rotation);
        return;
    }
    simulated->SetPose(position, glm::normalize(rotation));
}

// Without a simulated body this returns what SetVelocity last stored, so a value set early can be
// read back.
Vec3 Rigidbody::Velocity() const {
    if (!Simulated()) return pendingVelocity;
    return FromBullet(binding->rigidBody->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& value) {
    if (!Simulated()) {
        pendingVelocity = value;
        return;
    }
    btRigidBody& body = *binding->rigidBody;
    // A velocity given to a kinematic body is dropped, not kept in pendingVelocity.
    if (body.isKinematicObject()) return;
    // The linear factor scales each axis, so an axis with factor 0 gets no velocity: (3, 2, 1)
    // with factor (1, 0, 1) becomes (3, 0, 1).
    body.setLinearVelocity(ToBullet(value) * body.getLinearFactor());
    // Bullet does not move a sleeping body, and setting its velocity does not wake it, so it is
    // activated explicitly.
    body.activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    if (!Simulated()) return Vec3(0.0f);
    return FromBullet(binding->rigidBody->getAngularVelocity());
}

// There is no pending value for spin: without a simulated body the call is dropped, and
// AngularVelocity reads zero.
void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (!Simulated() || binding->rigidBody->isKinematicObject()) return;
    btRigidBody& body = *binding->rigidBody;
    body.setAngularVelocity(ToBullet(value) * body.getAngularFactor());
    body.activate();
}

// Pushes the body away from centre through its centre of mass, so the push adds no spin. The force
// fades linearly to zero at radius; a radius of zero or less means full force at any distance.
void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius) {
    PhysicsInternal::ObjectBinding* simulated = Simulated();
    if (!simulated || simulated->rigidBody->isKinematicObject()) return;
    // Measured from where the body's centre of mass will be when the force acts.
    Vec3 position;
    Quat rotation;
    simulated->LatestPose(position, rotation);
    // The shape's offset is in the body's local space, so it is rotated before being added to the
    // position.
    const Vec3 away = position + rotation * simulated->bodyShape->shape.offset - centre;
    const float distance = glm::length(away);
    if (radius > 0.0f && distance >= radius) return;
    // With force 100, radius 10 and distance 4 the falloff is 1 - 0.4 = 0.6, so a force of 60 is
    // applied. The return above keeps the falloff from turning negative, which would pull the body
    // inwards.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A body at the very centre has no direction away from it: push it up.
    const Vec3 direction = distance > 0.0f ? away / distance : Vec3(0.0f, 1.0f, 0.0f);
    btRigidBody& body = *simulated->rigidBody;
    // Bullet adds this to the body's total force and applies it over the next step, so several
    // explosions before one step add up.
    body.applyCentralForce(ToBullet(direction * (force * falloff)));
    body.activate();
}

bool Rigidbody::IsSleeping() const {
    // Only a body that Bullet has put to sleep counts; one that is slow but still waiting to be
    // deactivated is reported as awake.
    return Simulated() && binding->rigidBody->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
