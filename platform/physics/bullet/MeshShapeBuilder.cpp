#include "platform/physics/bullet/MeshShapeBuilder.h"

#include <algorithm>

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

// The shape of the triangles in `out`'s arrays. The plain (not quantized)
// tree: for the few hundred triangles of a ground it builds in half the time,
// and a rebuild happens on every hole move.
std::unique_ptr<btBvhTriangleMeshShape> TriangleTree(BuiltShape& out) {
    out.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        int(out.meshIndices.size() / 3), out.meshIndices.data(), int(3 * sizeof(int)), int(out.meshVertices.size()),
        &out.meshVertices[0][0], int(sizeof(btVector3)));
    return std::make_unique<btBvhTriangleMeshShape>(out.meshArrays.get(), false);
}

// An axis-aligned rectangle as a box reaching PieceThickness behind the surface.
std::unique_ptr<btBoxShape> RectangleBox(const FlatPiece& piece, const Vec3& depth, btTransform& placement) {
    Vec3 low = piece.corners[0], high = low;
    for (int i = 1; i < piece.cornerCount; ++i) {
        low = glm::min(low, piece.corners[std::size_t(i)]);
        high = glm::max(high, piece.corners[std::size_t(i)]);
    }
    const Vec3 half = 0.5f * (high - low) + 0.5f * glm::abs(depth);
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // setMargin keeps the outer size; a thin piece needs a thinner margin.
    box->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z})));
    placement = btTransform(btQuaternion::getIdentity(), ToBullet(0.5f * (low + high) - 0.5f * depth));
    return box;
}

// 0 .. count-1 in bit-reversed order (0, 4, 2, 6, 1, 5, 3, 7 for 8): each
// next index falls in the middle of the widest gap left so far.
std::vector<std::size_t> SpreadOrder(std::size_t count) {
    int bits = 0;
    while ((std::size_t(1) << bits) < count) ++bits;
    std::vector<std::size_t> order;
    order.reserve(count);
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i) {
        std::size_t reversed = 0;
        for (int b = 0; b < bits; ++b) reversed |= ((i >> b) & 1u) << (bits - 1 - b);
        if (reversed < count) order.push_back(reversed);
    }
    return order;
}

// A flat mesh as a compound: each axis-aligned rectangle among its pieces a
// box (Bullet's box-box test is the cheapest there is), the other pieces
// together one triangle mesh of zero thickness, as the mesh was: a body at an
// opening's edge meets what it met before. False when the mesh is not flat.
bool BuildPieces(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out) {
    std::vector<FlatPiece> pieces;
    Vec3 normal;
    if (!FlatSurfaceCut::Pieces(vertices, triangles, pieces, normal)) return false;
    if (pieces.empty()) return true;
    auto compound = std::make_unique<btCompoundShape>(true, int(pieces.size()));
    const Vec3 depth = normal * PieceThickness;
    std::vector<btTransform> placements;
    for (const FlatPiece& piece : pieces) {
        if (piece.axisRectangle) {
            placements.emplace_back();
            out.children.push_back(RectangleBox(piece, depth, placements.back()));
            continue;
        }
        const int base = int(out.meshVertices.size());
        for (int i = 0; i < piece.cornerCount; ++i) out.meshVertices.push_back(ToBullet(piece.corners[std::size_t(i)]));
        for (int i = 1; i + 1 < piece.cornerCount; ++i) out.meshIndices.insert(out.meshIndices.end(), {base, base + i, base + i + 1});
    }
    // The compound's bounds tree takes its leaves one by one; in the pieces'
    // order, side by side across the ground, it would grow one long branch.
    for (std::size_t i : SpreadOrder(placements.size())) compound->addChildShape(placements[i], out.children[i].get());
    if (!out.meshIndices.empty()) {
        out.children.push_back(TriangleTree(out));
        compound->addChildShape(btTransform::getIdentity(), out.children.back().get());
    }
    out.shape = std::move(compound);
    return true;
}

}  // namespace

void MeshShapeBuilder::BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                                   bool compactFlat, BuiltShape& out) {
    if (compactFlat && BuildPieces(vertices, triangles, out)) return;
    AddTriangles(vertices, triangles, out);
    if (out.meshIndices.empty()) return;
    out.shape = TriangleTree(out);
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
