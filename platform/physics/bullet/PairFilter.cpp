/*
 * Answers Bullet's question whether two broadphase proxies may pair, and repairs the pair cache
 * when the answer changes. Both paths go through Allows, so they cannot disagree. SetIgnored and
 * Forget only edit the ignore set and leave cached pairs alone, so RefreshPair has to come after
 * SetIgnored to see the new setting.
 */
#include "platform/physics/bullet/PairFilter.h"

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/ColliderEntry.h"

namespace Engine::PhysicsInternal {
namespace {

const ColliderEntry* EntryOf(const btBroadphaseProxy* proxy) {
    return static_cast<const ColliderEntry*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

}  // namespace

// Puts the smaller id in the high half, so both argument orders give one key: (7, 3) and (3, 7)
// both become 3 * 2^32 + 7.
std::uint64_t PairFilter::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(a) << 32) | b;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ColliderEntry* a = EntryOf(proxy0);
    const ColliderEntry* b = EntryOf(proxy1);
    return a && b && Allows(*a, *b);
}

bool PairFilter::Allows(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!a.collider || !b.collider || a.binding == b.binding) return false;
    // A trigger pair needs a body on at least one side, a solid pair a dynamic one, so two static
    // triggers or a kinematic and a static collider never pair.
    const bool wanted = (a.trigger || b.trigger) ? (a.onBody || b.onBody) : (a.dynamic || b.dynamic);
    return wanted && (ignored.empty() || !ignored.contains(Key(a.collider->Id(), b.collider->Id())));
}

void PairFilter::SetIgnored(std::uint32_t a, std::uint32_t b, bool ignore) {
    if (ignore) {
        ignored.insert(Key(a, b));
    } else {
        ignored.erase(Key(a, b));
    }
}

bool PairFilter::IsIgnored(std::uint32_t a, std::uint32_t b) const { return ignored.contains(Key(a, b)); }

void PairFilter::Forget(std::uint32_t id) {
    std::erase_if(ignored, [id](std::uint64_t key) { return std::uint32_t(key >> 32) == id || std::uint32_t(key) == id; });
}

void PairFilter::RefreshPair(btCollisionWorld& world, ColliderEntry& a, ColliderEntry& b) const {
    if (!a.object || !b.object || a.object == b.object) return;
    btBroadphaseProxy* pa = a.object->getBroadphaseHandle();
    btBroadphaseProxy* pb = b.object->getBroadphaseHandle();
    btOverlappingPairCache* cache = world.getBroadphase()->getOverlappingPairCache();
    if (!Allows(a, b)) {
        // Removing the pair frees its collision algorithm and cached contact points.
        cache->removeOverlappingPair(pa, pb, world.getDispatcher());
    } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) &&
               !cache->findPair(pa, pb)) {
        // The broadphase only pairs proxies when one of them moves into the other.
        cache->addOverlappingPair(pa, pb);
    }
    // Bullet does not simulate a sleeping body, so one resting on the other object would hang in
    // place after their pair is removed.
    for (btCollisionObject* o : {a.object, b.object}) {
        if (!o->isStaticOrKinematicObject()) o->activate();
    }
}

}  // namespace Engine::PhysicsInternal
