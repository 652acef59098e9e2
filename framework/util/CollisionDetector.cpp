#include "framework/util/CollisionDetector.h"

#include <cmath>
#include <limits>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Standard {

using Engine::Vec3;

namespace {

/// A transform whose world scale is zero on an axis has no inverse.
bool Invertible(const Engine::Transform& t) {
    const Vec3 scale = glm::abs(t.LossyScale());
    constexpr float tiny = std::numeric_limits<float>::min();
    return scale.x >= tiny && scale.y >= tiny && scale.z >= tiny;
}

/// `value` within ±`half` on each flagged axis; `strict` leaves the bounds out.
bool Within(const Vec3& value, const Vec3& half, bool checkX, bool checkY, bool checkZ, bool strict) {
    const auto inside = [strict](float v, float h) { return strict ? (-h < v && v < h) : (-h <= v && v <= h); };
    return (!checkX || inside(value.x, half.x)) && (!checkY || inside(value.y, half.y)) && (!checkZ || inside(value.z, half.z));
}

}  // namespace

void CollisionDetector::Describe(Engine::FieldList<CollisionDetector>& f) {
    f.Field("shape", &CollisionDetector::shape, CollisionDetectorShape::Box);
    f.Field("centerOffset", &CollisionDetector::centerOffset, Vec3(0.0f));
    f.Field("size", &CollisionDetector::size, Vec3(0.0f));
    f.Field("layerMask", &CollisionDetector::layerMask, Engine::LayerMask{0});
    f.Field("radius", &CollisionDetector::radius, 0.0f);
    f.Field("resultLength", &CollisionDetector::resultLength, 5);
    f.Field("OnDetectCollision", &CollisionDetector::detectCollisionBindings);
    f.Field("OnDetectNothing", &CollisionDetector::detectNothingBindings);
}

void CollisionDetector::Operations(Engine::OperationList<CollisionDetector>& o) { o.Operation("Clear", &CollisionDetector::Clear); }

void CollisionDetector::Awake() {
    if (resultLength < 1) {
        Engine::Log::Warning("CollisionDetector on '", Object().Path(), "': resultLength ", resultLength,
                             " holds no result; 1 is used");
        resultLength = 1;
    }
    collisionResults.assign(static_cast<std::size_t>(resultLength), nullptr);
    found.assign(static_cast<std::size_t>(resultLength), nullptr);
    detectCollisionBindings.Connect(OnDetectCollision);
    detectNothingBindings.Connect(OnDetectNothing);
}

void CollisionDetector::Update() {
    Clear();
    const int count = Query();
    detectedCollision = count > 0;
    for (int i = 0; i < count; ++i) collisionResults[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
    if (!detectedCollision) {
        OnDetectNothing.Invoke();
        return;
    }
    // By index and through weak handles: a listener may destroy what was found, or Clear.
    for (std::size_t i = 0; i < collisionResults.size(); ++i) {
        Engine::Collider* collider = collisionResults[i].Get();
        if (!collider || collider->Object().IsDestroying()) continue;
        OnDetectCollision.Invoke(collider->Object());
    }
}

void CollisionDetector::Clear() {
    detectedCollision = false;
    for (Engine::Ref<Engine::Collider>& slot : collisionResults) slot.Reset();
}

int CollisionDetector::Query() {
    if (layerMask == 0 || found.empty()) return 0;
    Engine::PhysicsWorld* world = Context().Find<Engine::PhysicsWorld>();
    if (!world) {
        if (!reportedNoWorld) {
            reportedNoWorld = true;
            Engine::Log::Warning("CollisionDetector on '", Object().Path(), "': no physics world; nothing is detected");
        }
        return 0;
    }
    const Engine::Transform& t = GetTransform();
    const Vec3 centre = t.TransformPoint(centerOffset);
    switch (shape) {
        case CollisionDetectorShape::Box:
            return world->OverlapBox(centre, t.LossyScale() * size * 0.5f, t.Rotation(), found, layerMask);
        case CollisionDetectorShape::Sphere: {
            // A mirrored object (negative x scale) keeps the sphere's size.
            const float worldRadius = std::abs(radius * t.LossyScale().x);
            if (!std::isfinite(worldRadius)) {
                if (!reportedBadRegion) {
                    reportedBadRegion = true;
                    Engine::Log::Warning("CollisionDetector on '", Object().Path(), "': radius ", radius,
                                         " is no size; nothing is detected");
                }
                return 0;
            }
            return world->OverlapSphere(centre, worldRadius, found, layerMask);
        }
    }
    return 0;
}

bool CollisionDetector::CheckInsideDetector(const Vec3& pos, bool checkX, bool checkY, bool checkZ) const {
    const Engine::Transform& t = GetTransform();
    const Vec3 centre = t.Position() + centerOffset;
    const Vec3 half = glm::abs(size * t.LossyScale()) * 0.5f;
    return Within(pos - centre, half, checkX, checkY, checkZ, false);
}

bool CollisionDetector::PointInOABB(const Vec3& point, const Engine::BoxCollider& box) {
    const Engine::Transform& t = box.Object().GetTransform();
    if (!Invertible(t)) return false;
    const Vec3 local = t.InverseTransformPoint(point) - box.Center();
    return Within(local, glm::abs(box.Size()) * 0.5f, true, true, true, true);
}

bool CollisionDetector::PointInOABB(const Vec3& point, bool checkX, bool checkY, bool checkZ) const {
    const Engine::Transform& t = GetTransform();
    if (!Invertible(t)) return false;
    const Vec3 local = t.InverseTransformPoint(point) - centerOffset;
    return Within(local, glm::abs(size) * 0.5f, checkX, checkY, checkZ, false);
}

}  // namespace Quorvel::Standard
