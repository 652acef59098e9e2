#pragma once
// Ray casts and overlap tests against the colliders of a Bullet world,
// filtered by layer mask. Overlap tests walk the broadphase with a stack kept
// between calls and write into the caller's buffer, so they allocate nothing
// once warmed up.

#include <span>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace Engine::PhysicsInternal {

class WorldQueries {
public:
    WorldQueries(btCollisionWorld& world, btDbvtBroadphase& broadphase) : world(world), broadphase(broadphase) {}

    /// `direction` must be a unit vector and `maxDistance` positive and finite.
    [[nodiscard]] bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers, RaycastHit& hit) const;
    /// Colliders touching `shape` placed at `placement`, into `results`.
    [[nodiscard]] int Overlap(btConvexShape& shape, const btTransform& placement, LayerMask layers, std::span<Collider*> results);

private:
    btCollisionWorld& world;
    btDbvtBroadphase& broadphase;
    btAlignedObjectArray<const btDbvtNode*> stack;
};

}  // namespace Engine::PhysicsInternal
