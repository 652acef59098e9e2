#pragma once
// Decides which Bullet objects the broadphase pairs up, and keeps the set of
// collider pairs whose collisions are ignored. Only pairs that can matter are
// made: a dynamic body with anything solid, and a trigger with anything that
// belongs to a body. Ignored pairs are never made, so they cost nothing per
// step; changing a pair's setting removes or adds its cached pair at once.

#include <cstdint>
#include <unordered_set>

#include <btBulletDynamicsCommon.h>

namespace Engine::PhysicsInternal {

struct ColliderEntry;

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    /// Whether two entries may touch: the rule above and the ignore set.
    bool Allows(const ColliderEntry& a, const ColliderEntry& b) const;

    void SetIgnored(std::uint32_t a, std::uint32_t b, bool ignore);
    bool IsIgnored(std::uint32_t a, std::uint32_t b) const;
    /// Drops every ignored pair that names `id` (the collider is gone).
    void Forget(std::uint32_t id);

    /// Brings the cached broadphase pair of two simulated entries in line with
    /// the filter: removed (with its contact points) when no longer allowed,
    /// added when allowed and their bounds overlap. Wakes the bodies involved.
    void RefreshPair(btCollisionWorld& world, ColliderEntry& a, ColliderEntry& b) const;

private:
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

    std::unordered_set<std::uint64_t> ignored;
};

}  // namespace Engine::PhysicsInternal
