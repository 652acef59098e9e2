#pragma once
// Polls a box- or sphere-shaped region attached to its object every frame,
// through the physics world's overlap queries, and fires OnDetectCollision
// once for each collider found there (at most resultLength of them, in the
// order the query gives), or OnDetectNothing when the region is empty. Also
// offers point-in-box tests for other code. Content binds listeners to both
// events under their names (see EventBinding.h); code adds them to the events.
//
// The result buffer is allocated once at creation and reused by every poll;
// a poll allocates nothing. A listener may destroy what was detected: a
// collider that is gone, or whose object is being destroyed, is skipped for
// the rest of that poll. Without a physics world nothing is ever found
// (logged once).

#include <span>
#include <string_view>
#include <vector>

#include "framework/util/CollisionDetectorShape.h"
#include "framework/util/DetectEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventBinding.h"
#include "platform/core/Fields.h"
#include "platform/core/Layers.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Quorvel::Standard {

class CollisionDetector final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "CollisionDetector";
    static void Describe(Engine::FieldList<CollisionDetector>& f);

    static void Operations(Engine::OperationList<CollisionDetector>& o);

    /// Fired once per collider found, with its object.
    DetectEvent OnDetectCollision;
    /// Fired in every frame in which nothing is found.
    Engine::Event<> OnDetectNothing;

    CollisionDetectorShape shape;
    /// Region centre in the object's local space.
    Engine::Vec3 centerOffset;
    /// Box size in the object's local units.
    Engine::Vec3 size;
    /// Layers that are detected; 0 detects nothing.
    Engine::LayerMask layerMask;
    /// Sphere radius in the object's local units (scaled by the world scale's x).
    float radius;
    /// Most colliders reported per poll; below 1 it is taken as 1 (with a warning).
    int resultLength;

    /// Allocates the result buffer of resultLength slots and connects the bound listeners.
    void Awake() override;
    /// Polls the region and fires the events.
    void Update() override;

    /// Forgets the last poll: nothing detected, every slot empty.
    void Clear();
    /// The number of listeners an event would call.
    template <typename... Args>
    [[nodiscard]] static int GetListenerNumber(const Engine::Event<Args...>& event) {
        return static_cast<int>(event.Count());
    }

    /// True when `pos` lies in the box centred at the object's world position
    /// plus centerOffset (neither rotated nor scaled), of extents size times
    /// the world scale, aligned with the world axes, bounds included. Only the
    /// flagged axes are tested; with none flagged the answer is true.
    [[nodiscard]] bool CheckInsideDetector(const Engine::Vec3& pos, bool checkX, bool checkY, bool checkZ) const;
    /// True when `point` lies strictly inside `box`, honouring its object's
    /// position, rotation and scale. False when that object's scale is zero on an axis.
    [[nodiscard]] static bool PointInOABB(const Engine::Vec3& point, const Engine::BoxCollider& box);
    /// True when `point`, in this object's local space less centerOffset, lies
    /// within ±size/2 on each flagged axis, bounds included. False when the
    /// object's scale is zero on an axis.
    [[nodiscard]] bool PointInOABB(const Engine::Vec3& point, bool checkX, bool checkY, bool checkZ) const;

    [[nodiscard]] bool DetectedCollision() const { return detectedCollision; }
    /// The result buffer; slots beyond the last poll's count are empty.
    [[nodiscard]] std::span<const Engine::Ref<Engine::Collider>> CollisionResults() const { return collisionResults; }
    [[nodiscard]] float Radius() const { return radius; }

private:
    /// Fills the buffer from the region; returns the count.
    int Query();

    Engine::EventBinding detectCollisionBindings;
    Engine::EventBinding detectNothingBindings;
    std::vector<Engine::Ref<Engine::Collider>> collisionResults;
    /// The query's raw answer, the same size as collisionResults.
    std::vector<Engine::Collider*> found;
    bool detectedCollision = false;
    bool reportedNoWorld = false;
    bool reportedBadRegion = false;
};

}  // namespace Quorvel::Standard
