#pragma once
// The Bullet side of one registered collider. Every Bullet collision object's
// user pointer is the entry it collides for.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/BuiltShape.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsInternal {

class ObjectBinding;

struct ColliderEntry {
    /// The collider; nullptr for the stand-in shape of a body without colliders.
    Collider* collider = nullptr;
    ObjectBinding* binding = nullptr;
    BuiltShape shape;
    /// The shape no longer matches the collider's geometry.
    bool shapeDirty = true;
    /// The object of a static or trigger collider; empty when it shapes the body.
    std::unique_ptr<btCollisionObject> ownObject;
    /// What it collides through (ownObject or the body); nullptr while not simulated.
    btCollisionObject* object = nullptr;

    // Pair filtering, fixed at each rebuild.
    bool trigger = false;
    /// It belongs to an object with a body (it is the body, or a trigger riding on it).
    bool onBody = false;
    /// It is the shape of a dynamic body.
    bool dynamic = false;
};

}  // namespace Engine::PhysicsInternal
