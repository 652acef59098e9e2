#include "platform/physics/bullet/ObjectBinding.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/ShapeBuilder.h"
#include "platform/physics/bullet/WorldState.h"

namespace Engine::PhysicsInternal {
namespace {

// Bodies this close to a static object that moves or goes away are woken (metres).
constexpr btScalar WakeDistance = 0.1f;
// Mass given to a dynamic body whose mass is not positive (kilograms).
constexpr float SmallestMass = 1e-3f;

// Resting bodies sleep; one whose support moves or vanishes must notice.
void WakeBodiesAround(btCollisionWorld& world, const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!other->isStaticOrKinematicObject()) other->activate();
            return true;
        }
    } waker;
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    const btVector3 pad(WakeDistance, WakeDistance, WakeDistance);
    world.getBroadphase()->aabbTest(low - pad, high + pad, waker);
}

btTransform ShapeTransform(const Vec3& position, const Quat& rotation, const ColliderEntry& entry) {
    return ToBullet(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBullet(entry.shape.offset));
}

btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasAll(c, x) ? 0 : 1, HasAll(c, y) ? 0 : 1, HasAll(c, z) ? 0 : 1);
}

}  // namespace

ObjectBinding::ObjectBinding(SceneObject& owner, WorldState& worldState)
    : object(&owner), state(&worldState), world(worldState.Dynamics()) {
    standIn.binding = this;
    standIn.shape.shape = std::make_unique<btEmptyShape>();
    standIn.shapeDirty = false;
}

ObjectBinding::~ObjectBinding() = default;

void ObjectBinding::BodyPlacement(Vec3& position, Quat& rotation) const {
    const btTransform& t = rigidBody->getWorldTransform();
    rotation = FromBullet(t.getRotation());
    position = FromBullet(t.getOrigin()) - rotation * bodyShape->shape.offset;
}

void ObjectBinding::Remove() {
    if (rigidBody) {
        WakeBodiesAround(world, *rigidBody);
        world.removeRigidBody(rigidBody.get());
        rigidBody.reset();
    }
    for (const auto& entry : colliders) {
        if (entry->ownObject) {
            if (!entry->trigger) WakeBodiesAround(world, *entry->ownObject);
            world.removeCollisionObject(entry->ownObject.get());
            entry->ownObject.reset();
        }
        entry->object = nullptr;
    }
    standIn.object = nullptr;
    bodyShape = nullptr;
}

std::unique_ptr<ColliderEntry> ObjectBinding::Detach(ColliderEntry& entry) {
    const auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& e) { return e.get() == &entry; });
    std::unique_ptr<ColliderEntry> owned = std::move(*it);
    colliders.erase(it);
    if (owned->ownObject) {
        if (!owned->trigger) WakeBodiesAround(world, *owned->ownObject);
        world.removeCollisionObject(owned->ownObject.get());
        owned->ownObject.reset();
    }
    owned->object = nullptr;
    return owned;
}

void ObjectBinding::Rebuild() {
    const Transform& transform = object->GetTransform();
    // A body keeps where the simulation (or SetPosition) put it, unless its transform moved since.
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    Vec3 velocity = body ? body->pendingVelocity : Vec3(0.0f), angularVelocity(0.0f);
    if (rigidBody) {
        if (transform.Version() == version) BodyPlacement(position, rotation);
        velocity = FromBullet(rigidBody->getLinearVelocity());
        angularVelocity = FromBullet(rigidBody->getAngularVelocity());
    }
    Remove();

    const Vec3 newScale = transform.LossyScale();
    const bool rescaled = newScale != scale;
    scale = newScale;
    version = transform.Version();

    if (body) {
        const auto first = std::find_if(colliders.begin(), colliders.end(), [](const auto& e) { return !e->collider->IsTrigger(); });
        bodyShape = first != colliders.end() ? first->get() : &standIn;
    }
    const bool dynamicBody = body && !body->IsKinematic();
    for (const auto& entry : colliders) {
        const bool dynamicShape = entry.get() == bodyShape && dynamicBody;
        if (entry->shapeDirty || rescaled || entry->dynamic != dynamicShape) {
            entry->shape = ShapeBuilder::Build(*entry->collider, scale, dynamicShape);
            entry->shapeDirty = false;
        }
        entry->dynamic = dynamicShape;
        entry->trigger = entry->collider->IsTrigger();
        entry->onBody = body != nullptr;
    }

    if (body) BuildBody(position, rotation, velocity, angularVelocity);
    for (const auto& entry : colliders) {
        if (entry.get() == bodyShape) continue;
        if (body && !entry->trigger) {
            Log::Warning(entry->collider->Type().Name(), " on '", object->Path(),
                         "' is not simulated: a rigid body collides through its first collider only");
            continue;
        }
        BuildOwnObject(*entry, position, rotation);
    }
    writtenPosition = position;
    writtenRotation = rotation;
}

void ObjectBinding::BuildBody(const Vec3& position, const Quat& rotation,
                              const Vec3& velocity, const Vec3& angularVelocity) {
    ColliderEntry& shape = *bodyShape;
    const bool kinematic = body->IsKinematic();
    float mass = body->Mass();
    if (!kinematic && !(mass > 0.0f)) {
        Log::Warning("Rigidbody on '", object->Path(), "' has mass ", mass, "; using ", SmallestMass);
        mass = SmallestMass;
    }
    btVector3 inertia(0, 0, 0);
    if (!kinematic && shape.collider) shape.shape.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, shape.shape.shape.get(), inertia);
    rigidBody = std::make_unique<btRigidBody>(info);
    const btTransform placement = ShapeTransform(position, rotation, shape);
    rigidBody->setWorldTransform(placement);
    rigidBody->setInterpolationWorldTransform(placement);
    rigidBody->setUserPointer(&shape);
    if (kinematic) {
        rigidBody->setCollisionFlags(rigidBody->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigidBody->setActivationState(DISABLE_DEACTIVATION);
    }
    if (!body->UseGravity()) rigidBody->setFlags(rigidBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const RigidbodyConstraints c = body->Constraints();
    const btVector3 linear = Factors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                     RigidbodyConstraints::FreezePositionZ);
    const btVector3 angular = Factors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                      RigidbodyConstraints::FreezeRotationZ);
    rigidBody->setLinearFactor(linear);
    rigidBody->setAngularFactor(angular);
    shape.object = rigidBody.get();
    shape.trigger = false;
    shape.onBody = true;
    shape.dynamic = !kinematic;
    world.addRigidBody(rigidBody.get());
    if (!body->UseGravity()) rigidBody->setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        rigidBody->setLinearVelocity(ToBullet(velocity) * linear);
        rigidBody->setAngularVelocity(ToBullet(angularVelocity) * angular);
    }
    body->pendingVelocity = Vec3(0.0f);
}

void ObjectBinding::BuildOwnObject(ColliderEntry& entry, const Vec3& position,
                                   const Quat& rotation) {
    entry.ownObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *entry.ownObject;
    o.setCollisionShape(entry.shape.shape.get());
    o.setWorldTransform(ShapeTransform(position, rotation, entry));
    o.setUserPointer(&entry);
    if (entry.trigger) {
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Always tested, so sleeping bodies inside still count as inside.
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static colliders never need testing against each other or sleeping bodies.
        o.setActivationState(ISLAND_SLEEPING);
    }
    entry.object = &o;
    world.addCollisionObject(&o);
    if (!entry.trigger) WakeBodiesAround(world, o);
}

void ObjectBinding::Push() {
    const Transform& transform = object->GetTransform();
    if (transform.Version() == version) return;
    if (transform.LossyScale() != scale) {
        Rebuild();
        return;
    }
    version = transform.Version();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    if (rigidBody) MoveBody(position, rotation);
    for (const auto& entry : colliders) {
        btCollisionObject* o = entry->ownObject.get();
        if (!o) continue;
        if (!entry->trigger) WakeBodiesAround(world, *o);
        o->setWorldTransform(ShapeTransform(position, rotation, *entry));
        world.updateSingleAabb(o);
        if (!entry->trigger) WakeBodiesAround(world, *o);
    }
    writtenPosition = position;
    writtenRotation = rotation;
    kinematicMoved = false;
}

void ObjectBinding::MoveBody(const Vec3& position, const Quat& rotation) {
    const btTransform placement = ShapeTransform(position, rotation, *bodyShape);
    rigidBody->setWorldTransform(placement);
    rigidBody->setInterpolationWorldTransform(placement);
    rigidBody->activate();
    world.updateSingleAabb(rigidBody.get());
    kinematicMoved = rigidBody->isKinematicObject();
}

void ObjectBinding::WriteBack() {
    if (!rigidBody) return;
    if (rigidBody->isKinematicObject() ? !kinematicMoved : !rigidBody->isActive()) return;
    kinematicMoved = false;
    Vec3 position;
    Quat rotation;
    BodyPlacement(position, rotation);
    if (position == writtenPosition && rotation == writtenRotation) return;
    Transform& transform = object->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    writtenPosition = position;
    writtenRotation = rotation;
    version = transform.Version();
}

}  // namespace Engine::PhysicsInternal
