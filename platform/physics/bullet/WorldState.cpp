/*
 * Keeps the registered physics components and a Bullet world in step. Adding a collider or body
 * finds or creates its scene object's binding and rebuilds it; removing the last component
 * releases the binding. `bindings` owns what `order` lists for the walks, so both must change
 * together. A step pushes poses into Bullet, simulates, writes the results back and then delivers
 * trigger contacts.
 */
#include "platform/physics/bullet/WorldState.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/SurfaceRules.h"

namespace Engine::PhysicsInternal {

namespace {

// Touching pairs a stage holds at once with room to spare: each runner rests
// on the ground and leans on a few neighbours.
constexpr int kPooledPairs = 1024;

}  // namespace

btDefaultCollisionConstructionInfo WorldState::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

WorldState::WorldState(const PhysicsSettings& settings) {
    InstallSurfaceRules();
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBullet(settings.gravity));
    world.getSolverInfo().m_numIterations = settings.solverIterations;
    // Static colliders sleep; their bounds change only when they are moved, and then explicitly.
    world.setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
    for (ObjectBinding* binding : order) {
        // The back pointers are cleared because the entries and bindings they lead to die with
        // this object, while the components may live on.
        for (const auto& entry : binding->colliders) entry->collider->entry = nullptr;
        if (binding->body) binding->body->binding = nullptr;
        binding->Remove();
    }
    triggers.Clear();
}

ObjectBinding& WorldState::BindingFor(SceneObject& object) {
    std::unique_ptr<ObjectBinding>& slot = bindings[&object];
    if (!slot) {
        slot = std::make_unique<ObjectBinding>(object, *this);
        slot->slot = order.size();
        order.push_back(slot.get());
    }
    return *slot;
}

// Fills the gap with the last binding: releasing B from [A, B, C, D] gives [A, D, C], with D's
// slot now 1. The erase destroys the binding, so it comes last. This must not run inside a loop
// over `order`.
void WorldState::Release(ObjectBinding& binding) {
    binding.Remove();
    ObjectBinding* last = order.back();
    order[binding.slot] = last;
    last->slot = binding.slot;
    order.pop_back();
    bindings.erase(&binding.Object());
}

void WorldState::Add(Collider& collider) {
    ObjectBinding& binding = BindingFor(collider.Object());
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->binding = &binding;
    collider.entry = entry.get();
    binding.colliders.push_back(std::move(entry));
    binding.Rebuild();
}

void WorldState::Remove(Collider& collider) {
    ColliderEntry* entry = collider.entry;
    collider.entry = nullptr;
    ObjectBinding& binding = *entry->binding;
    // Keeps the entry alive to the end of the function, past the rebuild or release and the
    // trigger exits.
    const std::unique_ptr<ColliderEntry> detached = binding.Detach(*entry);
    if (binding.IsEmpty()) {
        Release(binding);
    } else {
        binding.Rebuild();
    }
    triggers.EndAll(collider);
}

void WorldState::Forget(const Collider& collider) { filter.Forget(collider.Id()); }

void WorldState::Changed(Collider& collider) {
    collider.entry->shapeDirty = true;
    collider.entry->binding->Rebuild();
}

void WorldState::MaterialChanged(const Collider& collider) { collider.entry->binding->ApplyMaterial(*collider.entry); }

void WorldState::SetIgnored(Collider& a, Collider& b, bool ignore) {
    filter.SetIgnored(a.Id(), b.Id(), ignore);
    // The setting is stored by id, so it can be recorded for unregistered colliders; the refresh
    // needs both entries.
    if (a.entry && b.entry) filter.RefreshPair(world, *a.entry, *b.entry);
}

void WorldState::Add(Rigidbody& body) {
    ObjectBinding& binding = BindingFor(body.Object());
    if (binding.body) {
        Log::Warning("a second Rigidbody on '", body.Object().Path(), "' is ignored");
        return;
    }
    binding.body = &body;
    body.binding = &binding;
    binding.Rebuild();
}

void WorldState::Remove(Rigidbody& body) {
    ObjectBinding& binding = *body.binding;
    body.binding = nullptr;
    binding.body = nullptr;
    if (binding.IsEmpty()) {
        Release(binding);
    } else {
        binding.Rebuild();
    }
}

void WorldState::PushMoved() {
    const std::uint64_t changes = Transform::ChangeCount();
    // The count is read and the flag cleared before the walk, so a change made while pushing
    // causes another walk next time. `walkedOnce` forces the first walk even if the count still
    // equals its initial 0.
    if (walkedOnce && !posesSet && changes == walkedAtChange) return;
    walkedOnce = true;
    walkedAtChange = changes;
    posesSet = false;
    for (ObjectBinding* binding : order) binding->Push(false);
}

void WorldState::Step(float seconds) {
    // Written this way round so that NaN is rejected along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    for (ObjectBinding* binding : order) binding->Push(true);
    // One step of exactly `seconds`: the frame loop already runs fixed steps.
    world.stepSimulation(seconds, 0, seconds);
    // Poses are written back before delivery, so whoever receives a trigger contact finds the
    // state after this step.
    for (ObjectBinding* binding : order) binding->WriteBack();
    triggers.Collect(dispatcher);
    triggers.Deliver();
}

std::size_t WorldState::BodyCount() const {
    std::size_t count = 0;
    for (const ObjectBinding* binding : order) count += binding->rigidBody ? 1 : 0;
    return count;
}

std::size_t WorldState::ColliderCount() const {
    std::size_t count = 0;
    for (const ObjectBinding* binding : order) {
        // An entry without a Bullet object is registered but not counted.
        for (const auto& entry : binding->colliders) count += entry->object ? 1 : 0;
    }
    return count;
}

}  // namespace Engine::PhysicsInternal
