/*
 * Turns the contact manifolds of a step into enter, stay and exit callbacks. Collect lists the
 * touching pairs; Deliver, called after it, compares that list with the contacts already delivered
 * and sends the difference. EndAll ends a collider's contacts at once, also from within a
 * callback. For that reason the list of delivered contacts is updated before the callbacks about a
 * change go out, and is consulted again before each enter or stay.
 */
#include "platform/physics/bullet/TriggerContacts.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/ColliderEntry.h"

namespace Engine::PhysicsInternal {
namespace {

// Compares keys alone, so a contact with empty references can serve as a search probe.
constexpr auto ByKey = [](const auto& x, const auto& y) { return x.key < y.key; };

// The smaller id goes in the high half, so a pair keeps its key from step to step even if Bullet
// swaps its two bodies.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
    const std::uint32_t i = a.Id(), j = b.Id();
    return i < j ? (std::uint64_t(i) << 32) | j : (std::uint64_t(j) << 32) | i;
}

// A manifold may hold points whose surfaces are still a small distance apart, so its existence
// alone proves no overlap. Distance 0 counts as touching.
bool Touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

const char* CallbackName(int kind) {
    // The order must match the enumerators of Kind, whose value is the index.
    static const char* const names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return names[kind];
}

}  // namespace

// Inserts at the sorted position, which the binary searches depend on. Adding an object twice has
// no effect.
void TriggerContacts::AddTrigger(const btCollisionObject& object) {
    const auto at = std::lower_bound(triggerObjects.begin(), triggerObjects.end(), &object);
    if (at == triggerObjects.end() || *at != &object) triggerObjects.insert(at, &object);
}

void TriggerContacts::RemoveTrigger(const btCollisionObject& object) {
    const auto at = std::lower_bound(triggerObjects.begin(), triggerObjects.end(), &object);
    if (at != triggerObjects.end() && *at == &object) triggerObjects.erase(at);
}

void TriggerContacts::Collect(btDispatcher& dispatcher) {
    // Cleared even when no triggers are left, so that the next Deliver ends the contacts still in
    // the delivered list.
    found.clear();
    if (triggerObjects.empty()) return;
    // A scene has a few triggers: comparing addresses in turn beats a search.
    constexpr std::size_t FewTriggers = 8;
    const btCollisionObject* const* triggers = triggerObjects.data();
    const std::size_t count = triggerObjects.size();
    const auto isTrigger = [triggers, count, this](const btCollisionObject* object) {
        if (count > FewTriggers) return std::binary_search(triggerObjects.begin(), triggerObjects.end(), object);
        for (std::size_t t = 0; t < count; ++t) {
            if (triggers[t] == object) return true;
        }
        return false;
    };
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!isTrigger(manifold.getBody0()) && !isTrigger(manifold.getBody1())) continue;
        const auto* a = static_cast<const ColliderEntry*>(manifold.getBody0()->getUserPointer());
        const auto* b = static_cast<const ColliderEntry*>(manifold.getBody1()->getUserPointer());
        // Either entry can lack a collider, and the key needs the ids of both, so such manifolds
        // are skipped.
        if (!a || !b || !a->collider || !b->collider || !(a->trigger || b->trigger) || !Touching(manifold)) continue;
        found.push_back({PairKey(*a->collider, *b->collider), a->collider, b->collider});
    }
    std::sort(found.begin(), found.end(), ByKey);
    // Deliver's merge needs one entry per key. With key 5 delivered and found twice, the first
    // would count as a stay and the second as a new contact.
    found.erase(std::unique(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                found.end());
}

bool TriggerContacts::IsCurrent(std::uint64_t key) const {
    const auto it = std::lower_bound(current.begin(), current.end(), Contact{key, {}, {}}, ByKey);
    return it != current.end() && it->key == key;
}

void TriggerContacts::Deliver() {
    kept.clear();
    exits.clear();
    enters.clear();
    stays.clear();
    // Both lists are sorted by key: one merge pass finds exits, begins and stays.
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < found.size()) {
        // With keys 1 and 2 delivered and 2 and 3 found, 1 is an exit, 2 a stay and 3 an enter.
        // The checks for an exhausted list come first, so neither index is read past its end.
        if (j == found.size() || (i < current.size() && current[i].key < found[j].key)) {
            exits.push_back(current[i++]);
        } else if (i == current.size() || found[j].key < current[i].key) {
            enters.push_back(found[j++]);
        } else {
            kept.push_back(current[i]);
            stays.push_back(current[i++]);
            ++j;
        }
    }
    // Contacts about to exit leave the delivered list before any callback runs, so an EndAll from
    // a callback does not send their exit a second time.
    current.swap(kept);

    // Callbacks may end contacts (EndAll) or disable colliders: each contact is
    // checked against the state when its turn comes.
    for (const Contact& contact : exits) {
        // An exit only needs both colliders to exist still. Unlike an enter or stay, it is sent
        // even if one of them has been disabled.
        if (contact.a && contact.b) Notify(Kind::Exit, contact);
    }
    for (const Contact& contact : enters) {
        if (!TakingPart(contact) || IsCurrent(contact.key)) continue;
        // Recorded before the callback, so that an EndAll made inside it finds the contact and
        // sends the matching exit. The upper bound keeps the list sorted.
        current.insert(std::upper_bound(current.begin(), current.end(), contact, ByKey), contact);
        Notify(Kind::Enter, contact);
    }
    for (const Contact& contact : stays) {
        if (TakingPart(contact) && IsCurrent(contact.key)) Notify(Kind::Stay, contact);
    }
}

bool TriggerContacts::TakingPart(const Contact& contact) {
    const Collider* a = contact.a.Get();
    const Collider* b = contact.b.Get();
    return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
}

void TriggerContacts::EndAll(Collider& collider) {
    // The contacts are moved to a local list first: callbacks may change the delivered list, which
    // must not happen while it is being walked.
    std::vector<Contact> ended;
    std::erase_if(current, [&](const Contact& c) {
        if (c.a.Get() != &collider && c.b.Get() != &collider) return false;
        ended.push_back(c);
        return true;
    });
    for (const Contact& contact : ended) {
        if (contact.a && contact.b) Notify(Kind::Exit, contact);
    }
}

// Each side hears about the other. Both references are tested again for the second call, because
// the first may have destroyed either collider.
void TriggerContacts::Notify(Kind kind, const Contact& contact) {
    if (Collider* a = contact.a.Get(); a && contact.b) Send(kind, *a, *contact.b);
    if (Collider* b = contact.b.Get(); b && contact.a) Send(kind, *b, *contact.a);
}

// Every active, enabled component of `self`'s object hears about `other`. The
// list is walked by index and re-checked after each call: callbacks may add
// components or destroy either object.
void TriggerContacts::Send(Kind kind, Collider& self, Collider& other) {
    const Ref<Collider> selfRef(&self), otherRef(&other);
    SceneObject& object = self.Object();
    const Ref<SceneObject> objectRef(&object);
    // The reference is tested first, so the component list of a destroyed object is not read.
    // Components added by a callback are reached in the same walk if they land behind the current
    // index.
    for (std::size_t i = 0; objectRef && otherRef && i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        // Exceptions are caught per component, so one that throws does not keep the others from
        // hearing about the contact.
        try {
            switch (kind) {
                case Kind::Enter: component.OnTriggerEnter(other); break;
                case Kind::Stay: component.OnTriggerStay(other); break;
                case Kind::Exit: component.OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Log::Error(component.Type().Name(), ".", CallbackName(int(kind)), " on '", object.Path(), "' threw: ", e.what());
        } catch (...) {
            Log::Error(component.Type().Name(), ".", CallbackName(int(kind)), " on '", object.Path(), "' threw");
        }
    }
}

}  // namespace Engine::PhysicsInternal
