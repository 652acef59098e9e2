/*
 * Answers ray casts and overlap tests on a Bullet world in terms of colliders. Both queries pass
 * candidates through ColliderOf, which maps a Bullet object to its collider or rejects it by
 * layer. A ray cast leaves the search to Bullet and converts the closest hit, while an overlap
 * walks the broadphase trees itself and tests the leaves exactly. Both see the poses Bullet holds
 * at that moment.
 */
#include "platform/physics/bullet/WorldQueries.h"

#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/ColliderEntry.h"

namespace Engine::PhysicsInternal {
namespace {

// Null stands for a missing entry, a missing collider and an excluded layer alike. The cast is
// unchecked, so a user pointer must be null or point to a ColliderEntry.
Collider* ColliderOf(const btCollisionObject* object, LayerMask layers) {
    const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    if (!entry || !entry->collider) return nullptr;
    return (layers & Layers::Bit(entry->collider->Object().Layer())) ? entry->collider : nullptr;
}

struct ClosestOnLayers : btCollisionWorld::ClosestRayResultCallback {
    ClosestOnLayers(const btVector3& from, const btVector3& to, LayerMask layers)
        : ClosestRayResultCallback(from, to), layers(layers) {}
    // Replaces Bullet's own group and mask test. It runs before the shape is tested, so a collider
    // on an excluded layer can't hide one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), layers) != nullptr;
    }
    LayerMask layers;
};

// Records whether a contact test found any touching point.
struct AnyTouch : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A contact test can also report points that are still a small gap apart.
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

// Whether two convex shapes touch, by GJK distance alone: their cores
// (without margins) overlap or lie within both margins of each other, as a
// contact test would say, without its penetration depth. Nothing when GJK fails.
std::optional<bool> ConvexTouch(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                                const btTransform& placeB) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = placeB.getOrigin() - placeA.getOrigin();
    // The distance is between the cores, so with margins of 0.04 each a gap of 0.07 touches (limit
    // 0.08) and 0.09 does not. On a false return the status tells overlapping cores from a failed
    // run.
    if (btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, guess, result)) {
        return result.distance <= a.getMargin() + b.getMargin();
    }
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    return std::nullopt;
}

// Broadphase leaves whose bounds overlap the query, tested exactly one by one:
// convex colliders by GJK, the others (meshes) by a contact test.
struct OverlapWalker : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override {
        // The tree walk can't be stopped from here, so once the buffer is full the remaining
        // leaves return at once.
        if (count >= results.size()) return;
        auto* other = static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
        Collider* collider = ColliderOf(other, layers);
        if (!collider) return;
        std::optional<bool> touching;
        if (const btCollisionShape* shape = other->getCollisionShape(); shape->isConvex()) {
            touching = ConvexTouch(*queryShape, query->getWorldTransform(), *static_cast<const btConvexShape*>(shape),
                                   other->getWorldTransform());
        }
        // Still empty for a non-convex shape or a failed GJK run; the contact test settles both.
        if (!touching) {
            AnyTouch touch;
            world->contactPairTest(query, other, touch);
            touching = touch.touching;
        }
        if (*touching) results[count++] = collider;
    }
    const btConvexShape* queryShape = nullptr;
    btCollisionWorld* world = nullptr;
    btCollisionObject* query = nullptr;
    LayerMask layers = 0;
    std::span<Collider*> results;
    std::size_t count = 0;
};

}  // namespace

bool WorldQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers,
                           RaycastHit& hit) const {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * maxDistance);
    ClosestOnLayers callback(from, to, layers);
    world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
    // The fraction runs from 0 at `from` to 1 at `to`: 0.25 of 20 units is 5. It needs `direction`
    // to be a unit vector.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.collider = ColliderOf(callback.m_collisionObject, layers);
    return true;
}

int WorldQueries::Overlap(btConvexShape& shape, const btTransform& placement, LayerMask layers,
                          std::span<Collider*> results) {
    if (results.empty()) return 0;
    // Never added to the world, so the walk can't find the query as its own hit.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(placement);
    btVector3 low, high;
    shape.getAabb(placement, low, high);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);

    OverlapWalker walker;
    walker.world = &world;
    walker.query = &query;
    walker.queryShape = &shape;
    walker.layers = layers;
    walker.results = results;
    // Set 0 holds moving proxies, set 1 the ones at rest.
    for (btDbvt& tree : broadphase.m_sets) {
        if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, walker);
    }
    return int(walker.count);
}

}  // namespace Engine::PhysicsInternal
