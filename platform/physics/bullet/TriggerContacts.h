#pragma once
// Trigger contacts: which pairs of colliders (at least one a trigger) overlap,
// read from the dispatcher's contact manifolds after a step, and the callbacks
// that tell the components of both objects when a contact begins, stays and
// ends. Nothing is delivered while Bullet runs; everything after the step.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Lifetime.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsInternal {

class TriggerContacts {
public:
    /// The Bullet objects of trigger colliders: Collect reads only the
    /// manifolds that hold one, found by address without touching the objects.
    void AddTrigger(const btCollisionObject& object);
    void RemoveTrigger(const btCollisionObject& object);
    /// Reads the overlapping trigger pairs of the last step from `dispatcher`.
    void Collect(btDispatcher& dispatcher);
    /// Delivers exits for delivered contacts that were not found, then begins
    /// for new ones, then stays. A begin or stay whose colliders stopped taking
    /// part during an earlier callback is dropped.
    void Deliver();
    /// Ends every contact of `collider` now, delivering the exits.
    void EndAll(Collider& collider);
    /// Forgets every contact without delivering anything.
    void Clear() { current.clear(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Contact {
        std::uint64_t key;
        Ref<Collider> a, b;
    };

    static void Send(Kind kind, Collider& self, Collider& other);
    static void Notify(Kind kind, const Contact& contact);
    bool IsCurrent(std::uint64_t key) const;
    static bool TakingPart(const Contact& contact);

    std::vector<const btCollisionObject*> triggerObjects;  // sorted by address
    std::vector<Contact> found;
    std::vector<Contact> current;  // delivered contacts, sorted by key
    // Scratch lists of one delivery, kept to reuse their memory.
    std::vector<Contact> kept, exits, enters, stays;
};

}  // namespace Engine::PhysicsInternal
