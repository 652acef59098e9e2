#pragma once
// Puts a PhysicsMaterial on Bullet objects so that Bullet's contacts combine
// two materials by the rule PhysicsMaterial.h documents. Bullet multiplies
// the friction values of the two objects: each object is given the square
// root of its friction, so the product is the geometric mean. Restitution is
// combined as the larger of the two by a contact-added callback that Bullet
// only calls for objects flagged for it, the ones with some restitution; the
// others keep Bullet's own product, which is 0 whenever neither bounces.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsMaterial.h"

namespace Engine::PhysicsInternal {

/// Installs the restitution callback (a process-wide Bullet hook); idempotent.
void InstallSurfaceRules();
/// Friction and restitution of `material` on `object`.
void ApplySurface(btCollisionObject& object, const PhysicsMaterial& material);
/// Surface and damping of `material` on a rigid body.
void ApplyBodyMaterial(btRigidBody& body, const PhysicsMaterial& material);

}  // namespace Engine::PhysicsInternal
