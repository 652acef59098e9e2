/*
 * Draws either a built-in primitive or the geometry of the object's collider, chosen by name.
 * Awake resolves the name and pattern once, so later changes to those fields do not show. Collect
 * then submits the primitive directly or asks ColliderGeometry, which prefers the collider's
 * shared mesh and falls back to the polygon's region while that mesh is absent or empty.
 */
#include "platform/draw/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ColliderGeometry.h"
#include "platform/draw/PatternFields.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(FieldList<MeshRenderer>& f) {
    f.Field("mesh", &MeshRenderer::mesh, std::string("Box"));
    f.Field("color", &MeshRenderer::color, Color::White());
    f.Field("offset", &MeshRenderer::offset, Vec3(0.0f));
    f.Field("size", &MeshRenderer::size, Vec3(1.0f));
    f.Field("depth", &MeshRenderer::depth, 0.0f);
    DescribePatternFields(f, &MeshRenderer::pattern, &MeshRenderer::patternColor, &MeshRenderer::patternScale);
}

void MeshRenderer::Awake() {
    usesCollider = mesh == ColliderMeshName;
    primitive = PrimitiveNamed(mesh);
    surface = PatternOf(pattern, patternColor, patternScale);
    if (!usesCollider && !primitive) {
        Log::Error("MeshRenderer on '", Object().Path(), "': unknown mesh '", mesh,
                   "' (expected Box, Sphere, Capsule, Cylinder, Plane, Disc, Ring, Shadow or Collider); it draws nothing");
    }
}

void MeshRenderer::Collect(DrawList& list) {
    if (!usesCollider && !primitive) return;
    // `size` acts first and does not stretch `offset`: with size 2 and offset 1 along x, a vertex
    // at 0.5 goes to 2 before the object's own transform applies.
    const Mat4 model = glm::scale(glm::translate(GetTransform().LocalToWorldMatrix(), offset), size);
    if (usesCollider) {
        list.Add(ColliderGeometry(), model, color, surface);
    } else {
        list.Add(*primitive, model, color, Detail::Full, surface);
    }
}

std::shared_ptr<const MeshData> MeshRenderer::ColliderGeometry() {
    const MeshCollider* collider = GetComponent<MeshCollider>();
    if (!collider) {
        if (!reportedNoCollider) {
            reportedNoCollider = true;
            Log::Error("MeshRenderer on '", Object().Path(), "' draws the collider mesh but the object has no MeshCollider");
        }
        return nullptr;
    }
    const MeshHandle& shared = collider->SharedMesh();
    if (shared && !shared->IsEmpty()) {
        // The weak pointer does not keep a replaced mesh alive. Once that mesh is gone, lock gives
        // null, which differs from any live mesh, so a new one at the same address still causes a
        // rebuild.
        if (shared != builtFrom.lock() || builtDepth != depth || !geometry) {
            geometry = std::make_shared<MeshData>(BuildColliderGeometry(*shared, depth));
            builtFrom = shared;
            builtDepth = depth;
        }
        return geometry;
    }
    if (!outlineGeometry) {
        const PolygonCollider2D* outline = GetComponent<PolygonCollider2D>();
        if (!outline) return nullptr;
        // Made the way the hole logic makes the collider's mesh, then let go at once.
        const MeshHandle made = outline->CreateMesh(true, true);
        outlineGeometry = std::make_shared<MeshData>(BuildColliderGeometry(*made, depth));
    }
    return outlineGeometry;
}

}  // namespace Engine
