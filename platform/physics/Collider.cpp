/*
 * Carries a collider's lifecycle events and value changes to the physics world's state. OnEnable
 * finds the world through the context; value changes and OnDisable go through entry instead and
 * reach the world only while it is set, so a collider outside a world just stores its new values.
 */
#include "platform/physics/Collider.h"

#include <atomic>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/WorldState.h"

namespace Engine {
namespace {

// Counts up from 1; the atomic increment keeps ids distinct even when colliders are constructed on
// several threads.
std::uint32_t NextColliderId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

}  // namespace

Collider::Collider() : id(NextColliderId()) {}

void Collider::SetIsTrigger(bool value) { SetGeometry(isTrigger, value); }

void Collider::SetMaterial(const PhysicsMaterial& value) {
    if (material == value) return;
    material = value;
    if (entry) entry->binding->State().MaterialChanged(*this);
}

void Collider::GeometryChanged() {
    if (entry) entry->binding->State().Changed(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = Context().Find<PhysicsWorld>()) {
        world->State().Add(*this);
    } else {
        Log::Warning(Type().Name(), " on '", Object().Path(), "' is not simulated: no physics world exists");
    }
}

void Collider::OnDisable() {
    if (entry) entry->binding->State().Remove(*this);
}

// Looks the world up in the context, not through entry, so Forget is called even when entry is
// null.
void Collider::OnDestroy() {
    if (PhysicsWorld* world = Context().Find<PhysicsWorld>()) world->State().Forget(*this);
}

}  // namespace Engine
