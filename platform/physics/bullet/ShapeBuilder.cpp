/*
 * Turns a collider's dimensions and the object's scale into a Bullet shape plus the offset of that
 * shape from the object's origin. Build picks a helper by the collider's kind, and the helper
 * fills the result. Scale is baked into the dimensions and vertices instead of being set on the
 * shape, so a new scale needs a new shape. Sizes use the magnitude of the scale while centres keep
 * its sign, so a mirrored object has its collider on the mirrored side.
 */
#include "platform/physics/bullet/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/bullet/MeshShapeBuilder.h"

namespace Engine::PhysicsInternal {
namespace {

// Bullet needs some extent; a zero size collides as a very thin shape (metres).
constexpr float SmallestExtent = 1e-4f;
// Bullet's default collision margin (metres), reduced for shapes thinner than it.
constexpr float DefaultMargin = 0.04f;

void BuildBox(const BoxCollider& box, const Vec3& scale, BuiltShape& out) {
    // Bullet takes half extents. Size (2, 1, 0) at scale (1, -2, 1) gives (1, 1, 0.0001): the sign
    // is dropped and the flat side gets the smallest extent.
    const Vec3 half = glm::max(glm::abs(box.Size() * scale) * 0.5f, Vec3(SmallestExtent));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // btBoxShape::setMargin keeps the outer size; a thin box needs a thinner margin.
    shape->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z})));
    out.shape = std::move(shape);
    out.offset = box.Center() * scale;
}

void BuildSphere(const SphereCollider& sphere, const Vec3& scale, BuiltShape& out) {
    const Vec3 magnitude = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5. The centre is still scaled per axis.
    const float radius = std::max(std::abs(sphere.Radius()) * std::max({magnitude.x, magnitude.y, magnitude.z}), SmallestExtent);
    out.shape = std::make_unique<btSphereShape>(radius);
    out.offset = sphere.Center() * scale;
}

// A round shape's axis, and its scaled radius and length along that axis.
struct RoundShape {
    int axis;
    float radius;
    float length;
};

template <typename C>
RoundShape Round(const C& collider, const Vec3& scale) {
    // The direction is used as a vector index below, so a value outside 0 to 2 has to be replaced
    // before then.
    int axis = int(collider.Direction());
    if (axis < 0 || axis > 2) {
        Log::Warning(C::TypeName, " on '", collider.Object().Path(), "' has direction ", axis, "; using the y axis");
        axis = 1;
    }
    const Vec3 magnitude = glm::abs(scale);
    // The remainders pick the two axes across the direction; for y (1) they are z (2) and x (0).
    // Radius 0.5 and height 2 along y at scale (2, 3, 1) give radius 1 and length 6.
    const float across = std::max(magnitude[(axis + 1) % 3], magnitude[(axis + 2) % 3]);
    return {axis, std::max(std::abs(collider.Radius()) * across, SmallestExtent),
            std::abs(collider.Height()) * magnitude[axis]};
}

void BuildCapsule(const CapsuleCollider& capsule, const Vec3& scale, BuiltShape& out) {
    const RoundShape round = Round(capsule, scale);
    // Bullet's capsule height is the distance between the centres of its caps.
    const float between = std::max(round.length - 2.0f * round.radius, 0.0f);
    // Bullet has a separate capsule class for each axis. The collider's height includes the caps:
    // length 6 with radius 1 leaves 4 between the centres, and a length below twice the radius
    // leaves 0, which is a sphere.
    switch (round.axis) {
        case 0: out.shape = std::make_unique<btCapsuleShapeX>(round.radius, between); break;
        case 1: out.shape = std::make_unique<btCapsuleShape>(round.radius, between); break;
        default: out.shape = std::make_unique<btCapsuleShapeZ>(round.radius, between); break;
    }
    out.offset = capsule.Center() * scale;
}

void BuildCylinder(const CylinderCollider& cylinder, const Vec3& scale, BuiltShape& out) {
    const RoundShape round = Round(cylinder, scale);
    btVector3 half(round.radius, round.radius, round.radius);
    // Overwrites the half extent along the axis; the other two stay at the radius. Radius 0.5 and
    // height 2 along x at unit scale give (1, 0.5, 0.5).
    half[round.axis] = std::max(round.length * 0.5f, SmallestExtent);
    std::unique_ptr<btCylinderShape> shape;
    switch (round.axis) {
        case 0: shape = std::make_unique<btCylinderShapeX>(half); break;
        case 1: shape = std::make_unique<btCylinderShape>(half); break;
        default: shape = std::make_unique<btCylinderShapeZ>(half); break;
    }
    // As for boxes: setMargin keeps the outer size, and a thin cylinder needs a thinner margin.
    shape->setMargin(std::min(DefaultMargin, std::min({half.x(), half.y(), half.z()})));
    out.shape = std::move(shape);
    out.offset = cylinder.Center() * scale;
}

void BuildMesh(const MeshCollider& collider, const Vec3& scale, bool forDynamicBody, BuiltShape& out) {
    const MeshHandle& mesh = collider.SharedMesh();
    // Each early return leaves the shape unset, which Build turns into an empty one. The destroyed
    // check comes before the mesh's data is read.
    if (!mesh) return;
    if (mesh->IsDestroyed()) {
        Log::Warning("MeshCollider on '", collider.Object().Path(), "' holds a destroyed mesh; it collides with nothing");
        return;
    }
    if (mesh->IsEmpty()) return;
    std::vector<Vec3> scaled;
    scaled.reserve(mesh->Vertices().size());
    for (const Vec3& v : mesh->Vertices()) scaled.push_back(v * scale);
    // Bullet's triangle mesh shapes are meant for objects that do not move, so a dynamic body gets
    // the convex form even if the collider does not ask for it. That form is built from the points
    // alone, without the triangles.
    if (forDynamicBody || collider.Convex()) {
        MeshShapeBuilder::BuildConvex(scaled, out);
    } else {
        MeshShapeBuilder::BuildStatic(scaled, mesh->Triangles(), collider.CompactFlat(), out);
    }
}

}  // namespace

BuiltShape ShapeBuilder::Build(const Collider& collider, const Vec3& scale, bool forDynamicBody) {
    BuiltShape out;
    switch (collider.Kind()) {
        case ColliderKind::Box: BuildBox(static_cast<const BoxCollider&>(collider), scale, out); break;
        case ColliderKind::Sphere: BuildSphere(static_cast<const SphereCollider&>(collider), scale, out); break;
        case ColliderKind::Capsule: BuildCapsule(static_cast<const CapsuleCollider&>(collider), scale, out); break;
        case ColliderKind::Cylinder: BuildCylinder(static_cast<const CylinderCollider&>(collider), scale, out); break;
        case ColliderKind::Mesh: BuildMesh(static_cast<const MeshCollider&>(collider), scale, forDynamicBody, out); break;
    }
    // Callers can rely on a shape being there, even when the helper made none.
    if (!out.shape) out.shape = std::make_unique<btEmptyShape>();
    return out;
}

}  // namespace Engine::PhysicsInternal
