/*
 * Front of the physics simulation: it checks query arguments and forwards the work to the
 * WorldState it owns. Bad input is logged and answered with no hit or zero results, so it does not
 * reach Bullet. Accepted queries call PushMoved before they search, because transforms may have
 * changed since the last step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/WorldState.h"

namespace Engine {
namespace {

// Bullet works in single precision: rays longer than this (metres) lose the
// precision of their hit points, and infinite ones would give NaNs.
constexpr float LongestRay = 1e5f;

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : state(std::make_unique<PhysicsInternal::WorldState>(settings)) {}

PhysicsWorld::~PhysicsWorld() { state.reset(); }

// Gives nullptr both without an active context and when the active context has no world.
PhysicsWorld* PhysicsWorld::Current() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Step(float seconds) { state->Step(seconds); }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask layers) {
    const float length = glm::length(direction);
    // Testing the length covers the whole direction: a NaN or infinite component makes it
    // non-finite, and so does a finite vector too large to square in single precision. A zero
    // direction is refused because it is divided by its length below.
    if (!IsFinite(origin) || !std::isfinite(length) || length == 0.0f || std::isnan(maxDistance)) {
        Log::Warning("Raycast ignored: origin ", origin.x, ",", origin.y, ",", origin.z, " direction ", direction.x, ",",
                     direction.y, ",", direction.z, " max distance ", maxDistance);
        return false;
    }
    // A ray without reach is a plain miss, not a caller error, so it is not logged.
    if (maxDistance <= 0.0f) return false;
    state->PushMoved();
    // The unit direction makes maxDistance count in world units: direction (0, 0, 5) with a
    // maximum of 10 searches 10 units, not 50. An infinite maximum passes the checks above and is
    // cut to LongestRay here.
    return state->Queries().Raycast(origin, direction / length, std::min(maxDistance, LongestRay), layers, hit);
}

int PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, std::span<Collider*> results, LayerMask layers) {
    // Written as a negated comparison so that a NaN radius is refused too; a radius of zero is
    // allowed.
    if (!IsFinite(centre) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Warning("OverlapSphere ignored: centre ", centre.x, ",", centre.y, ",", centre.z, " radius ", radius);
        return 0;
    }
    state->PushMoved();
    btSphereShape sphere(radius);
    return state->Queries().Overlap(sphere, PhysicsInternal::ToBullet(centre, IdentityQuat()), layers, results);
}

int PhysicsWorld::OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                             std::span<Collider*> results, LayerMask layers) {
    if (!IsFinite(centre) || !IsFinite(halfExtents) || !std::isfinite(rotation.w) || !IsFinite(Vec3(rotation.x, rotation.y, rotation.z))) {
        Log::Warning("OverlapBox ignored: centre ", centre.x, ",", centre.y, ",", centre.z, " half extents ",
                     halfExtents.x, ",", halfExtents.y, ",", halfExtents.z);
        return 0;
    }
    state->PushMoved();
    // Negative half extents count by their size: (-1, 2, 3) gives the same box as (1, 2, 3).
    const Vec3 half = glm::abs(halfExtents);
    btBoxShape box(PhysicsInternal::ToBullet(half));
    // The box's margin must not exceed its thinnest half extent.
    box.setMargin(std::min({box.getMargin(), half.x, half.y, half.z}));
    // The rotation is normalized because a quaternion of another length would not convert to a
    // pure rotation.
    return state->Queries().Overlap(box, PhysicsInternal::ToBullet(centre, glm::normalize(rotation)), layers, results);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) { state->SetIgnored(a, b, ignore); }

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return state->Filter().IsIgnored(a.Id(), b.Id());
}

std::size_t PhysicsWorld::BodyCount() const { return state->BodyCount(); }

std::size_t PhysicsWorld::ColliderCount() const { return state->ColliderCount(); }

}  // namespace Engine
