#pragma once
// The Bullet side of one scene object: its registered rigid body and
// colliders and the Bullet objects made for them. Any change of which
// components take part, of their kind or of their geometry rebuilds these
// objects (Rebuild). A new pose, from a moved transform or set through the
// Rigidbody, is only recorded; Push moves the Bullet objects there once, at
// the next step or query, however often the pose changed before. A dynamic
// body writes its placement back to the transform after each step (WriteBack).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/bullet/ColliderEntry.h"

namespace Engine {
class Rigidbody;
class SceneObject;
}  // namespace Engine

namespace Engine::PhysicsInternal {

class WorldState;

class ObjectBinding {
public:
    ObjectBinding(SceneObject& object, WorldState& state);
    ~ObjectBinding();
    ObjectBinding(const ObjectBinding&) = delete;
    ObjectBinding& operator=(const ObjectBinding&) = delete;

    SceneObject& Object() const { return *object; }
    WorldState& State() const { return *state; }
    bool IsEmpty() const { return !body && colliders.empty(); }

    /// Takes the Bullet objects out of the world and makes them afresh from
    /// the current components at the latest pose, keeping a body's velocities.
    void Rebuild();
    /// Takes the Bullet objects out of the world.
    void Remove();
    /// Takes `entry` out of the list and the world; the caller rebuilds the
    /// rest (the body may still use the returned entry's shape until then).
    std::unique_ptr<ColliderEntry> Detach(ColliderEntry& entry);
    /// Moves the Bullet objects to the latest pose if it changed since the
    /// last push. Before a step (`forStep`) a body's broadphase bounds are
    /// left to the step, which updates those of every awake body anyway.
    void Push(bool forStep);
    /// After a step: writes an awake dynamic body's placement (or a kinematic
    /// one moved through the Rigidbody) to the transform, and moves the
    /// trigger colliders riding on a body that moved.
    void WriteBack();

    /// The latest pose of the object's origin: the transform's if it moved
    /// since last seen, else the last one set or simulated.
    void LatestPose(Vec3& latestPosition, Quat& latestRotation) {
        TakeTransform();
        latestPosition = position;
        latestRotation = rotation;
    }
    /// Makes `position` / `rotation` the pose the body takes at the next push;
    /// the transform follows after the next step. Nothing changes when they
    /// are the latest pose already.
    void SetPose(const Vec3& position, const Quat& rotation);

    /// Puts the collider's material on its Bullet object now and wakes the
    /// bodies it may set moving.
    void ApplyMaterial(const ColliderEntry& entry);
    /// Whether the body may fall asleep, applied to the Bullet body now.
    void ApplyKeepAwake();

    Rigidbody* body = nullptr;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unique_ptr<btRigidBody> rigidBody;
    /// The entry whose shape the body uses (the stand-in when it has no collider).
    ColliderEntry* bodyShape = nullptr;
    /// Position in the world's list of bindings.
    std::size_t slot = 0;

private:
    /// Takes in a transform moved since last seen: its pose becomes the latest
    /// (a changed scale rebuilds everything at once). Inline: every pose read
    /// and write starts here, and mostly finds the transform unmoved.
    void TakeTransform() {
        if (object->GetTransform().Version() != version) TakeMovedTransform();
    }
    void TakeMovedTransform();
    void BuildBody(const Vec3& velocity, const Vec3& angularVelocity);
    void BuildOwnObject(ColliderEntry& entry);
    /// Takes a static or trigger collider's own object out of the world.
    void DropOwnObject(ColliderEntry& entry);
    void MoveOwnObjects();
    /// World placement of the object's origin as the Bullet body has it.
    void BodyPlacement(Vec3& position, Quat& rotation) const;
    /// Where the body goes for the latest pose (see the placed* members).
    btTransform BodyTransform(const ColliderEntry& shape);

    SceneObject* object;
    WorldState* state;
    btDiscreteDynamicsWorld& world;
    ColliderEntry standIn;
    /// Transform version last taken in (0: never).
    std::uint64_t version = 0;
    Vec3 scale{1.0f};
    /// The latest pose of the object's origin.
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The latest pose has not reached the Bullet objects yet.
    bool pushPending = false;
    /// The latest pose was set through the Rigidbody: the transform lacks it.
    bool setThroughBody = false;
    /// The pose the transform holds, as last seen or written.
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The orientation last given to the body: the rotation, its matrix, and
    /// the body shape's offset before and after turning by it.
    Quat placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btMatrix3x3 placedBasis = btMatrix3x3::getIdentity();
    Vec3 placedLocalOffset{0.0f};
    Vec3 placedOffset{0.0f};
    /// A kinematic body was moved through the Rigidbody: write back after the step.
    bool kinematicMoved = false;
    /// Some collider has a Bullet object of its own (a static one, or a trigger riding on the body).
    bool hasOwnObjects = false;
};

}  // namespace Engine::PhysicsInternal
