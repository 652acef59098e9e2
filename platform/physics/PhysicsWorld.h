#pragma once
// The 3D physics world of a running scene. Create it (from PhysicsSettings)
// before the scene's physics components are enabled, provide it to the scene's
// engine context and hand it to the frame loop with FrameLoop::SetPhysics;
// colliders and rigid bodies register themselves in their context's world
// while they are enabled.
//
// Each Step: bodies and colliders whose pose changed since the last step
// (a moved transform, a pose set through a Rigidbody) move there, once each;
// the simulation runs one fixed step; dynamic bodies write their placement
// back to their transforms; then the trigger contacts buffered
// during the step are delivered to the components of both objects, exits
// first, then begins, then stays. Callbacks may enable, disable, create or
// destroy anything; a collider that stops taking part gets no further contacts.

#include <cstddef>
#include <memory>
#include <span>

#include "platform/core/Layers.h"
#include "platform/loop/PhysicsStepper.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

class Collider;
class Rigidbody;
namespace PhysicsInternal {
class WorldState;
}

class PhysicsWorld final : public PhysicsStepper {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    /// Detaches every registered component (they stop being simulated).
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the active engine context, or nullptr.
    [[nodiscard]] static PhysicsWorld* Current();

    /// Runs one step of `seconds` (nothing for zero or less) and delivers its trigger contacts.
    void Step(float seconds) override;

    // Queries. Each first moves the bodies and colliders whose pose changed,
    // so it sees the scene as it is now. Trigger colliders are hit too.

    /// Closest collider on a layer of `layers` along the ray from `origin` in
    /// `direction` (need not be unit length) up to `maxDistance`. A ray that
    /// starts inside a collider does not hit that collider.
    [[nodiscard]] bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask layers = Layers::Everything);
    /// Stores colliders on a layer of `layers` that touch the sphere into
    /// `results` from its start and returns how many; colliders beyond its
    /// size are not reported. Allocates nothing once warmed up.
    [[nodiscard]] int OverlapSphere(const Vec3& centre, float radius, std::span<Collider*> results,
                      LayerMask layers = Layers::Everything);
    /// As OverlapSphere for a box of `halfExtents` turned by `rotation`.
    [[nodiscard]] int OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, std::span<Collider*> results,
                   LayerMask layers = Layers::Everything);

    /// Stops (or resumes) collisions and trigger contacts between the two
    /// colliders from the next step on, also for a pair already touching. The
    /// setting lasts until one of them is destroyed, across disabling.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    /// Bodies and colliders currently taking part, for checks and tests.
    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;

private:
    // Components register themselves with the Bullet-side state.
    friend class Collider;
    friend class Rigidbody;
    PhysicsInternal::WorldState& State() { return *state; }

    std::unique_ptr<PhysicsInternal::WorldState> state;
};

}  // namespace Engine
