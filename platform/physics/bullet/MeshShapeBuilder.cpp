#include "platform/physics/bullet/MeshShapeBuilder.h"

#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/geometry/FlatSurfaceCut.h"

namespace Engine::PhysicsInternal {
namespace {

// Bullet's default collision margin (metres), and the most of a hull's inner
// radius that shrinking it by the margin may take.
constexpr btScalar DefaultMargin = 0.04f;
constexpr btScalar ShrinkClamp = 0.25f;

void AddTriangles(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out) {
    out.meshVertices.reserve(vertices.size());
    for (const Vec3& v : vertices) out.meshVertices.push_back(ToBullet(v));
    out.meshIndices.reserve(triangles.size() * 3);
    for (const MeshTriangle& t : triangles) out.meshIndices.insert(out.meshIndices.end(), {int(t[0]), int(t[1]), int(t[2])});
}

}  // namespace

void MeshShapeBuilder::BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                                   bool compactFlat, BuiltShape& out) {
    std::vector<Vec3> cutVertices;
    std::vector<MeshTriangle> cutTriangles;
    if (compactFlat && FlatSurfaceCut::Run(vertices, triangles, cutVertices, cutTriangles)) {
        AddTriangles(cutVertices, cutTriangles, out);
    } else {
        AddTriangles(vertices, triangles, out);
    }
    if (out.meshIndices.empty()) return;
    out.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        int(out.meshIndices.size() / 3), out.meshIndices.data(), int(3 * sizeof(int)), int(out.meshVertices.size()),
        &out.meshVertices[0][0], int(sizeof(btVector3)));
    // The plain (not quantized) tree: for the few hundred triangles of a ground
    // it builds in half the time, and a rebuild happens on every hole move.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArrays.get(), false);
}

void MeshShapeBuilder::BuildConvex(const std::vector<Vec3>& vertices, BuiltShape& out) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Bullet adds its collision margin around a hull: the hull is shrunk by
    // the margin first, so that the surface that collides is the mesh's own.
    // A flat hull cannot shrink (the clamp keeps a quarter of its inner radius)
    // and keeps the margin outside it.
    btConvexHullComputer computer;
    const btScalar shrunk =
        computer.compute(&vertices[0].x, int(sizeof(Vec3)), int(vertices.size()), DefaultMargin, ShrinkClamp);
    if (shrunk > 0) {
        for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
        hull->setMargin(shrunk);
    } else {
        for (const Vec3& v : vertices) hull->addPoint(ToBullet(v), false);
    }
    hull->recalcLocalAabb();
    out.shape = std::move(hull);
}

}  // namespace Engine::PhysicsInternal
