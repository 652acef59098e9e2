#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/WorldState.h"

namespace Engine {

using PhysicsInternal::FromBullet;
using PhysicsInternal::ToBullet;

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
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
    constraints = value;
    PropertiesChanged();
}

PhysicsInternal::ObjectBinding* Rigidbody::SyncedBinding() const {
    if (!binding || !binding->rigidBody) return nullptr;
    // A transform moved since the last step is where the body is now: without
    // this, a pose written between steps would read back as the old one.
    binding->Push();
    return binding->rigidBody ? binding : nullptr;
}

Vec3 Rigidbody::Position() const {
    PhysicsInternal::ObjectBinding* synced = SyncedBinding();
    if (!synced) return GetTransform().Position();
    Vec3 position;
    Quat rotation;
    synced->BodyPlacement(position, rotation);
    return position;
}

Quat Rigidbody::Rotation() const {
    PhysicsInternal::ObjectBinding* synced = SyncedBinding();
    if (!synced) return GetTransform().Rotation();
    Vec3 position;
    Quat rotation;
    synced->BodyPlacement(position, rotation);
    return rotation;
}

void Rigidbody::SetPosition(const Vec3& value) {
    PhysicsInternal::ObjectBinding* synced = SyncedBinding();
    if (!synced) {
        GetTransform().SetPosition(value);
        return;
    }
    synced->MoveBody(value, Rotation());
}

void Rigidbody::SetRotation(const Quat& value) {
    PhysicsInternal::ObjectBinding* synced = SyncedBinding();
    if (!synced) {
        GetTransform().SetRotation(value);
        return;
    }
    synced->MoveBody(Position(), glm::normalize(value));
}

Vec3 Rigidbody::Velocity() const {
    if (!binding || !binding->rigidBody) return pendingVelocity;
    return FromBullet(binding->rigidBody->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& value) {
    if (!binding || !binding->rigidBody) {
        pendingVelocity = value;
        return;
    }
    btRigidBody& body = *binding->rigidBody;
    if (body.isKinematicObject()) return;
    body.setLinearVelocity(ToBullet(value) * body.getLinearFactor());
    body.activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    if (!binding || !binding->rigidBody) return Vec3(0.0f);
    return FromBullet(binding->rigidBody->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (!binding || !binding->rigidBody || binding->rigidBody->isKinematicObject()) return;
    btRigidBody& body = *binding->rigidBody;
    body.setAngularVelocity(ToBullet(value) * body.getAngularFactor());
    body.activate();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius) {
    PhysicsInternal::ObjectBinding* synced = SyncedBinding();
    if (!synced || synced->rigidBody->isKinematicObject()) return;
    btRigidBody& body = *synced->rigidBody;
    const Vec3 away = FromBullet(body.getCenterOfMassPosition()) - centre;
    const float distance = glm::length(away);
    if (radius > 0.0f && distance >= radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A body at the very centre has no direction away from it: push it up.
    const Vec3 direction = distance > 0.0f ? away / distance : Vec3(0.0f, 1.0f, 0.0f);
    body.applyCentralForce(ToBullet(direction * (force * falloff)));
    body.activate();
}

bool Rigidbody::IsSleeping() const {
    return binding && binding->rigidBody && binding->rigidBody->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
