#include "platform/physics/bullet/ObjectBinding.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/ShapeBuilder.h"
#include "platform/physics/bullet/SurfaceRules.h"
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

// Where a collider's shape sits for the object-origin pose: its offset turns with the object.
btTransform ShapeTransform(const Vec3& position, const Quat& rotation, const ColliderEntry& entry) {
    return ToBullet(position + rotation * entry.shape.offset, rotation);
}

btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasAll(c, x) ? 0 : 1, HasAll(c, y) ? 0 : 1, HasAll(c, z) ? 0 : 1);
}

const PhysicsMaterial& MaterialOf(const ColliderEntry& entry) {
    static const PhysicsMaterial standard;
    return entry.collider ? entry.collider->Material() : standard;
}

}  // namespace

ObjectBinding::ObjectBinding(SceneObject& owner, WorldState& worldState)
    : object(&owner), state(&worldState), world(worldState.Dynamics()) {
    standIn.binding = this;
    standIn.shapeDirty = false;
}

ObjectBinding::~ObjectBinding() = default;

void ObjectBinding::BodyPlacement(Vec3& bodyPosition, Quat& bodyRotation) const {
    const btTransform& t = rigidBody->getWorldTransform();
    // A body whose orientation matrix the step left as it was given (a runner
    // with frozen rotation facing along an axis) reads back the rotation it was
    // given, and its turned shape offset, without converting the matrix again.
    if (t.getBasis() == placedBasis && bodyShape->shape.offset == placedLocalOffset) {
        bodyRotation = placedRotation;
        bodyPosition = FromBullet(t.getOrigin()) - placedOffset;
        return;
    }
    bodyRotation = FromBullet(t.getRotation());
    bodyPosition = FromBullet(t.getOrigin()) - bodyRotation * bodyShape->shape.offset;
}

btTransform ObjectBinding::BodyTransform(const ColliderEntry& shape) {
    // Teleports keep the orientation: the basis and the turned offset are made once per orientation.
    if (rotation != placedRotation || shape.shape.offset != placedLocalOffset) {
        placedRotation = rotation;
        placedLocalOffset = shape.shape.offset;
        placedOffset = rotation * shape.shape.offset;
        placedBasis = btMatrix3x3(ToBullet(rotation));
    }
    return btTransform(placedBasis, ToBullet(position + placedOffset));
}

void ObjectBinding::TakeMovedTransform() {
    const Transform& transform = object->GetTransform();
    if (transform.LossyScale() != scale) {
        Rebuild();
        return;
    }
    version = transform.Version();
    position = writtenPosition = transform.Position();
    rotation = writtenRotation = transform.Rotation();
    pushPending = true;
    setThroughBody = false;
}

void ObjectBinding::SetPose(const Vec3& newPosition, const Quat& newRotation) {
    TakeTransform();
    if (newPosition == position && newRotation == rotation) return;
    position = newPosition;
    rotation = newRotation;
    pushPending = true;
    setThroughBody = true;
    state->PoseSet();
}

void ObjectBinding::Remove() {
    if (rigidBody) {
        WakeBodiesAround(world, *rigidBody);
        world.removeRigidBody(rigidBody.get());
        rigidBody.reset();
    }
    for (const auto& entry : colliders) {
        DropOwnObject(*entry);
        entry->object = nullptr;
    }
    standIn.object = nullptr;
    bodyShape = nullptr;
    hasOwnObjects = false;
}

std::unique_ptr<ColliderEntry> ObjectBinding::Detach(ColliderEntry& entry) {
    const auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& e) { return e.get() == &entry; });
    std::unique_ptr<ColliderEntry> owned = std::move(*it);
    colliders.erase(it);
    DropOwnObject(*owned);
    owned->object = nullptr;
    return owned;
}

void ObjectBinding::Rebuild() {
    const Transform& transform = object->GetTransform();
    // The transform's pose wins if it moved since last seen (always, the first
    // time); otherwise the body keeps where it was set or simulated to.
    if (transform.Version() != version) {
        position = writtenPosition = transform.Position();
        rotation = writtenRotation = transform.Rotation();
        setThroughBody = false;
    }
    Vec3 velocity = body ? body->pendingVelocity : Vec3(0.0f), angularVelocity(0.0f);
    if (rigidBody) {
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
        // Made only for the few bodies without a collider.
        if (bodyShape == &standIn && !standIn.shape.shape) standIn.shape.shape = std::make_unique<btEmptyShape>();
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

    if (body) BuildBody(velocity, angularVelocity);
    for (const auto& entry : colliders) {
        if (entry.get() == bodyShape) continue;
        if (body && !entry->trigger) {
            Log::Warning(entry->collider->Type().Name(), " on '", object->Path(),
                         "' is not simulated: a rigid body collides through its first collider only");
            continue;
        }
        BuildOwnObject(*entry);
    }
    pushPending = false;
    // A pose set through a kinematic body reaches the transform after the next step.
    kinematicMoved = setThroughBody && rigidBody && rigidBody->isKinematicObject();
    setThroughBody = false;
}

void ObjectBinding::BuildBody(const Vec3& velocity, const Vec3& angularVelocity) {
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
    const btTransform placement = BodyTransform(shape);
    rigidBody->setWorldTransform(placement);
    rigidBody->setInterpolationWorldTransform(placement);
    rigidBody->setUserPointer(&shape);
    ApplyBodyMaterial(*rigidBody, MaterialOf(shape));
    if (kinematic) {
        rigidBody->setCollisionFlags(rigidBody->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigidBody->setActivationState(DISABLE_DEACTIVATION);
    } else if (body->KeepAwake()) {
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

void ObjectBinding::DropOwnObject(ColliderEntry& entry) {
    if (!entry.ownObject) return;
    // Forgotten as a trigger whatever the collider says now: it may have just stopped being one.
    state->Triggers().RemoveTrigger(*entry.ownObject);
    if (!entry.trigger) WakeBodiesAround(world, *entry.ownObject);
    world.removeCollisionObject(entry.ownObject.get());
    entry.ownObject.reset();
}

void ObjectBinding::BuildOwnObject(ColliderEntry& entry) {
    entry.ownObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *entry.ownObject;
    o.setCollisionShape(entry.shape.shape.get());
    o.setWorldTransform(ShapeTransform(position, rotation, entry));
    o.setUserPointer(&entry);
    ApplySurface(o, entry.collider->Material());
    if (entry.trigger) {
        state->Triggers().AddTrigger(o);
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Always tested, so sleeping bodies inside still count as inside.
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static colliders never need testing against each other or sleeping bodies.
        o.setActivationState(ISLAND_SLEEPING);
    }
    entry.object = &o;
    world.addCollisionObject(&o);
    hasOwnObjects = true;
    if (!entry.trigger) WakeBodiesAround(world, o);
}

void ObjectBinding::ApplyMaterial(const ColliderEntry& entry) {
    if (!entry.object) return;
    // Resting bodies wake: on a slope, less friction may set them sliding.
    if (&entry == bodyShape && rigidBody) {
        ApplyBodyMaterial(*rigidBody, MaterialOf(entry));
        rigidBody->activate();
    } else {
        ApplySurface(*entry.object, MaterialOf(entry));
        if (!entry.trigger) WakeBodiesAround(world, *entry.object);
    }
}

void ObjectBinding::ApplyKeepAwake() {
    if (!rigidBody || rigidBody->isKinematicObject()) return;
    if (body->KeepAwake()) {
        rigidBody->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // setActivationState does not leave DISABLE_DEACTIVATION; forcing does.
        rigidBody->forceActivationState(ACTIVE_TAG);
        rigidBody->setDeactivationTime(0);
    }
}

void ObjectBinding::MoveOwnObjects() {
    for (const auto& entry : colliders) {
        btCollisionObject* o = entry->ownObject.get();
        if (!o) continue;
        if (!entry->trigger) WakeBodiesAround(world, *o);
        o->setWorldTransform(ShapeTransform(position, rotation, *entry));
        world.updateSingleAabb(o);
        if (!entry->trigger) WakeBodiesAround(world, *o);
    }
}

void ObjectBinding::Push(bool forStep) {
    TakeTransform();
    if (!pushPending) return;
    pushPending = false;
    if (rigidBody) {
        const btTransform placement = BodyTransform(*bodyShape);
        rigidBody->setWorldTransform(placement);
        rigidBody->setInterpolationWorldTransform(placement);
        rigidBody->activate();
        if (!forStep) world.updateSingleAabb(rigidBody.get());
        kinematicMoved = setThroughBody && rigidBody->isKinematicObject();
    }
    setThroughBody = false;
    if (hasOwnObjects) MoveOwnObjects();
}

void ObjectBinding::WriteBack() {
    if (!rigidBody) return;
    // A body that falls asleep in a step does so before it would move in it.
    if (rigidBody->isKinematicObject() ? !kinematicMoved : !rigidBody->isActive()) return;
    kinematicMoved = false;
    BodyPlacement(position, rotation);
    if (position == writtenPosition && rotation == writtenRotation) return;
    Transform& transform = object->GetTransform();
    // A body that cannot turn (a runner) keeps its rotation: only its position is written.
    if (rotation == writtenRotation) {
        transform.SetPosition(position);
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
    writtenPosition = position;
    writtenRotation = rotation;
    version = transform.Version();
    // Trigger colliders riding on the body follow it.
    if (hasOwnObjects) MoveOwnObjects();
}

}  // namespace Engine::PhysicsInternal
