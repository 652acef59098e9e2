#include "platform/physics/bullet/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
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
    const Vec3 half = glm::max(glm::abs(box.Size() * scale) * 0.5f, Vec3(SmallestExtent));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // btBoxShape::setMargin keeps the outer size; a thin box needs a thinner margin.
    shape->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z})));
    out.shape = std::move(shape);
    out.offset = box.Center() * scale;
}

void BuildSphere(const SphereCollider& sphere, const Vec3& scale, BuiltShape& out) {
    const Vec3 magnitude = glm::abs(scale);
    const float radius = std::max(std::abs(sphere.Radius()) * std::max({magnitude.x, magnitude.y, magnitude.z}), SmallestExtent);
    out.shape = std::make_unique<btSphereShape>(radius);
    out.offset = sphere.Center() * scale;
}

void BuildMesh(const MeshCollider& collider, const Vec3& scale, bool forDynamicBody, BuiltShape& out) {
    const MeshHandle& mesh = collider.SharedMesh();
    if (!mesh) return;
    if (mesh->IsDestroyed()) {
        Log::Warning("MeshCollider on '", collider.Object().Path(), "' holds a destroyed mesh; it collides with nothing");
        return;
    }
    if (mesh->IsEmpty()) return;
    std::vector<Vec3> scaled;
    scaled.reserve(mesh->Vertices().size());
    for (const Vec3& v : mesh->Vertices()) scaled.push_back(v * scale);
    if (forDynamicBody) {
        MeshShapeBuilder::BuildConvex(scaled, out);
    } else {
        MeshShapeBuilder::BuildStatic(scaled, mesh->Triangles(), out);
    }
}

}  // namespace

BuiltShape ShapeBuilder::Build(const Collider& collider, const Vec3& scale, bool forDynamicBody) {
    BuiltShape out;
    switch (collider.Kind()) {
        case ColliderKind::Box: BuildBox(static_cast<const BoxCollider&>(collider), scale, out); break;
        case ColliderKind::Sphere: BuildSphere(static_cast<const SphereCollider&>(collider), scale, out); break;
        case ColliderKind::Mesh: BuildMesh(static_cast<const MeshCollider&>(collider), scale, forDynamicBody, out); break;
    }
    if (!out.shape) out.shape = std::make_unique<btEmptyShape>();
    return out;
}

}  // namespace Engine::PhysicsInternal
