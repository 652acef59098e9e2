#pragma once
// The Bullet side of one scene object: its registered rigid body and
// colliders and the Bullet objects made for them. Any change of which
// components take part, of their kind or of their geometry rebuilds these
// objects (Rebuild); a moved transform only moves them (Push); a dynamic body
// writes its placement back to the transform after each step (WriteBack).

#include <cstdint>
#include <memory>
#include <vector>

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
    /// the current components, keeping a body's placement and velocities.
    void Rebuild();
    /// Takes the Bullet objects out of the world.
    void Remove();
    /// Takes `entry` out of the list and the world; the caller rebuilds the
    /// rest (the body may still use the returned entry's shape until then).
    std::unique_ptr<ColliderEntry> Detach(ColliderEntry& entry);
    /// Moves the Bullet objects to the transform if it moved since last seen.
    void Push();
    /// Writes an awake dynamic body's placement (or a kinematic one moved
    /// through the Rigidbody) to the transform.
    void WriteBack();

    /// World placement of the object's origin as the body has it.
    void BodyPlacement(Vec3& position, Quat& rotation) const;
    /// Puts the body at the object-origin placement now, keeping its velocity.
    void MoveBody(const Vec3& position, const Quat& rotation);

    Rigidbody* body = nullptr;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unique_ptr<btRigidBody> rigidBody;
    /// The entry whose shape the body uses (the stand-in when it has no collider).
    ColliderEntry* bodyShape = nullptr;
    /// Position in the world's list of bindings.
    std::size_t slot = 0;

private:
    void BuildBody(const Vec3& position, const Quat& rotation, const Vec3& velocity,
                   const Vec3& angularVelocity);
    void BuildOwnObject(ColliderEntry& entry, const Vec3& position, const Quat& rotation);

    SceneObject* object;
    WorldState* state;
    btDiscreteDynamicsWorld& world;
    ColliderEntry standIn;
    std::uint64_t version = 0;
    Vec3 scale{1.0f};
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool kinematicMoved = false;
};

}  // namespace Engine::PhysicsInternal
