#pragma once
// Everything a PhysicsWorld keeps on the Bullet side: the Bullet world and its
// parts, the pair filter, the trigger contacts, the queries and one binding
// per scene object with registered physics components.

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/bullet/ObjectBinding.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/TriggerContacts.h"
#include "platform/physics/bullet/WorldQueries.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Engine::PhysicsInternal {

class WorldState {
public:
    explicit WorldState(const PhysicsSettings& settings);
    /// Takes every Bullet object out and detaches the components from it.
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return world; }
    PairFilter& Filter() { return filter; }
    WorldQueries& Queries() { return queries; }
    TriggerContacts& Triggers() { return triggers; }

    // Registration, called by the components while they are enabled.
    void Add(Collider& collider);
    /// Ends the collider's trigger contacts (delivering the exits) and removes it.
    void Remove(Collider& collider);
    /// Drops what outlives disabling: the collider's ignored pairs.
    void Forget(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Rebuilds a collider after a change of its geometry or trigger flag.
    void Changed(Collider& collider);
    /// Puts a collider's changed material on its Bullet object, without a rebuild.
    void MaterialChanged(const Collider& collider);

    /// Records the ignore setting of a pair and refreshes its cached pair now.
    void SetIgnored(Collider& a, Collider& b, bool ignore);

    /// Moves the Bullet objects of every binding whose pose changed since its
    /// last push. Walks the bindings only when a transform changed or a pose
    /// was set since the last walk, so back-to-back queries cost no walk.
    void PushMoved();
    /// A binding has a pose to push that no transform change shows.
    void PoseSet() { posesSet = true; }
    /// Push, simulate one step, write back, deliver trigger contacts.
    void Step(float seconds);

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;

private:
    /// Bullet's pools of contact manifolds and collision algorithms, sized for
    /// a stage's crowd rather than Bullet's 4,096 of each (4.4 MB, written in
    /// full when the world is made). Pairs past a pool's size are allocated one
    /// by one, so a bigger crowd still works.
    static btDefaultCollisionConstructionInfo PoolSizes();

    ObjectBinding& BindingFor(SceneObject& object);
    void Release(ObjectBinding& binding);

    // Declared in the order Bullet needs them built; destroyed in reverse.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    WorldQueries queries{world, broadphase};
    TriggerContacts triggers;
    std::unordered_map<const SceneObject*, std::unique_ptr<ObjectBinding>> bindings;
    std::vector<ObjectBinding*> order;  // the bindings, walked each step
    // Transform::ChangeCount() at the start of the last walk of PushMoved, and
    // whether a pose was set since; a new walk is needed when either changed.
    std::uint64_t walkedAtChange = 0;
    bool walkedOnce = false;
    bool posesSet = false;
};

}  // namespace Engine::PhysicsInternal
