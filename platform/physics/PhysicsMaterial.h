#pragma once
// How a collider's surface behaves in contacts, and how the body it shapes
// loses speed. Every collider has one (Collider::Material).
//
// Two touching colliders combine their values per pair:
//   friction    = sqrt(frictionA × frictionB)   (geometric mean)
//   restitution = max(restitutionA, restitutionB)
// So a slippery collider (friction 0) slides on anything, and a bouncy one
// bounces off anything, even a dead floor. Two colliders with the default
// friction of 0.25 slide with a coefficient of 0.25.
//
// Damping acts only through the collider a rigid body collides through (its
// first enabled non-trigger collider); on static and trigger colliders it has
// no effect.

#include "platform/core/Fields.h"

namespace Engine {

struct PhysicsMaterial {
    /// Coulomb friction coefficient (no unit), 0 for ice.
    float friction = 0.25f;
    /// Share of the approach speed kept after a bounce: 0 stops dead, 1 bounces back fully.
    float restitution = 0.0f;
    /// Share of its linear speed a body loses per second, from 0 (none) to 1 (all).
    float linearDamping = 0.0f;
    /// Share of its angular speed a body loses per second, from 0 (none) to 1 (all).
    float angularDamping = 0.0f;

    bool operator==(const PhysicsMaterial&) const = default;

    static void Describe(FieldList<PhysicsMaterial>& f) {
        f.Field("friction", &PhysicsMaterial::friction, 0.25f).Range(0.0f, 10.0f);
        f.Field("restitution", &PhysicsMaterial::restitution, 0.0f).Range(0.0f, 1.0f);
        f.Field("linearDamping", &PhysicsMaterial::linearDamping, 0.0f).Range(0.0f, 1.0f);
        f.Field("angularDamping", &PhysicsMaterial::angularDamping, 0.0f).Range(0.0f, 1.0f);
    }
};

}  // namespace Engine
