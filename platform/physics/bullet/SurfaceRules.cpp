/*
 * Writes a material's friction, restitution and damping onto Bullet objects, and flags the objects
 * whose contacts need the restitution callback.
 */
#include "platform/physics/bullet/SurfaceRules.h"

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsInternal {
namespace {

bool CombineRestitution(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                        const btCollisionObjectWrapper* b, int, int) {
    point.m_combinedRestitution =
        std::max(a->getCollisionObject()->getRestitution(), b->getCollisionObject()->getRestitution());
    // The return value is ignored by Bullet.
    return true;
}

}  // namespace

void InstallSurfaceRules() { gContactAddedCallback = &CombineRestitution; }

void ApplySurface(btCollisionObject& object, const PhysicsMaterial& material) {
    // A negative friction counts as 0, as its root would be NaN. Frictions 0.64 and 0.25 are
    // stored as 0.8 and 0.5, whose product is 0.4.
    object.setFriction(std::sqrt(std::max(material.friction, 0.0f)));
    object.setRestitution(material.restitution);
    // Clearing the flag first lets an object whose restitution dropped to 0 lose it; the other
    // flags stay.
    int flags = object.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (material.restitution > 0.0f) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    object.setCollisionFlags(flags);
}

void ApplyBodyMaterial(btRigidBody& body, const PhysicsMaterial& material) {
    ApplySurface(body, material);
    body.setDamping(material.linearDamping, material.angularDamping);
}

}  // namespace Engine::PhysicsInternal
