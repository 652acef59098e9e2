#include "platform/physics/bullet/MeshShapeBuilder.h"

#include <algorithm>
#include <array>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/geometry/FlatSurfaceCut.h"

namespace Engine::PhysicsInternal {
namespace {

// Bullet's default collision margin (metres), and the most of a hull's inner
// radius that shrinking it by the margin may take.
constexpr btScalar DefaultMargin = 0.04f;
constexpr btScalar ShrinkClamp = 0.25f;
// How deep the boxes of a flat mesh's rectangles reach behind its surface
// (metres). A body cut by the surface is pushed out on the side its centre is
// on, as by a triangle, only when the box is thin: a deeper one would lift a
// body that has half fallen through an opening when the opening closes.
constexpr btScalar PieceThickness = 0.01f;

void AddTriangles(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out) {
    out.meshVertices.reserve(vertices.size());
    for (const Vec3& v : vertices) out.meshVertices.push_back(ToBullet(v));
    out.meshIndices.reserve(triangles.size() * 3);
    for (const MeshTriangle& t : triangles) out.meshIndices.insert(out.meshIndices.end(), {int(t[0]), int(t[1]), int(t[2])});
}

// The convex hull of `points`, shrunk by the collision margin Bullet adds
// around a hull so that the surface that collides is the points' own. A flat
// hull cannot shrink (the clamp keeps a quarter of its inner radius) and keeps
// the margin outside it.
std::unique_ptr<btConvexHullShape> Hull(const Vec3* points, int count) {
    auto hull = std::make_unique<btConvexHullShape>();
    btConvexHullComputer computer;
    const btScalar shrunk = computer.compute(&points[0].x, int(sizeof(Vec3)), count, DefaultMargin, ShrinkClamp);
    if (shrunk > 0) {
        for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
        hull->setMargin(shrunk);
    } else {
        for (int i = 0; i < count; ++i) hull->addPoint(ToBullet(points[i]), false);
    }
    hull->recalcLocalAabb();
    return hull;
}

// A piece as part of a compound: an axis-aligned rectangle as a box reaching
// PieceThickness behind the surface (Bullet's box-box test is the cheapest
// there is), any other piece as its triangles.
void AddPiece(const FlatPiece& piece, const Vec3& normal, btCompoundShape& compound, BuiltShape& out) {
    const Vec3 depth = normal * PieceThickness;
    if (piece.axisRectangle) {
        Vec3 low = piece.corners[0], high = low;
        for (int i = 1; i < piece.cornerCount; ++i) {
            low = glm::min(low, piece.corners[std::size_t(i)]);
            high = glm::max(high, piece.corners[std::size_t(i)]);
        }
        const Vec3 half = 0.5f * (high - low) + 0.5f * glm::abs(depth);
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // setMargin keeps the outer size; a thin piece needs a thinner margin.
        box->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z})));
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(0.5f * (low + high) - 0.5f * depth)), box.get());
        out.children.push_back(std::move(box));
        return;
    }
    // The other pieces keep the surface's own zero thickness, as the triangles
    // of a mesh do: a body at an opening's edge meets what it met before.
    for (int i = 1; i + 1 < piece.cornerCount; ++i) {
        auto triangle = std::make_unique<btTriangleShape>(ToBullet(piece.corners[0]), ToBullet(piece.corners[std::size_t(i)]),
                                                          ToBullet(piece.corners[std::size_t(i + 1)]));
        triangle->setMargin(0);
        compound.addChildShape(btTransform::getIdentity(), triangle.get());
        out.children.push_back(std::move(triangle));
    }
}

// A flat mesh as a compound of its convex pieces; false when the mesh is not flat.
bool BuildPieces(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out) {
    std::vector<FlatPiece> pieces;
    Vec3 normal;
    if (!FlatSurfaceCut::Pieces(vertices, triangles, pieces, normal)) return false;
    if (pieces.empty()) return true;
    auto compound = std::make_unique<btCompoundShape>(true, int(pieces.size()));
    for (const FlatPiece& piece : pieces) AddPiece(piece, normal, *compound, out);
    out.shape = std::move(compound);
    return true;
}

}  // namespace

void MeshShapeBuilder::BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                                   bool compactFlat, BuiltShape& out) {
    if (compactFlat && BuildPieces(vertices, triangles, out)) return;
    AddTriangles(vertices, triangles, out);
    if (out.meshIndices.empty()) return;
    out.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        int(out.meshIndices.size() / 3), out.meshIndices.data(), int(3 * sizeof(int)), int(out.meshVertices.size()),
        &out.meshVertices[0][0], int(sizeof(btVector3)));
    // The plain (not quantized) tree: for the few hundred triangles of a ground
    // it builds in half the time, and a rebuild happens on every hole move.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArrays.get(), false);
}

void MeshShapeBuilder::BuildConvex(const std::vector<Vec3>& vertices, BuiltShape& out) {
    out.shape = Hull(vertices.data(), int(vertices.size()));
}

}  // namespace Engine::PhysicsInternal
