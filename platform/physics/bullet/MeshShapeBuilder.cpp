#include "platform/physics/bullet/MeshShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/BulletConversions.h"
#include "platform/physics/geometry/SlabDecomposition.h"

namespace Engine::PhysicsInternal {
namespace {

// How far a vertex may lie off the plane (relative to the mesh's size) for the
// mesh to count as flat.
constexpr double FlatTolerance = 1e-6;

struct Plane {
    glm::dvec3 normal;  // unit
    double offset;      // normal · p for points p on the plane
    int axis;           // the normal's largest component: the axis dropped in 2D
    int across = 0;     // the 2D x axis (slabs are cut across it)
    int along = 0;      // the 2D y axis
};

// The plane of the largest triangle, if every vertex lies on it.
bool FindPlane(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, Plane& plane) {
    glm::dvec3 best(0.0);
    double bestLength = 0.0;
    for (const MeshTriangle& t : triangles) {
        const glm::dvec3 a(vertices[t[0]]), b(vertices[t[1]]), c(vertices[t[2]]);
        const glm::dvec3 n = glm::cross(b - a, c - a);
        const double length = glm::length(n);
        if (length > bestLength) {
            bestLength = length;
            best = n / length;
            plane.offset = glm::dot(best, a);
        }
    }
    if (bestLength == 0.0) return false;
    plane.normal = best;
    const glm::dvec3 magnitude = glm::abs(best);
    plane.axis = magnitude.x >= magnitude.y && magnitude.x >= magnitude.z ? 0 : (magnitude.y >= magnitude.z ? 1 : 2);

    glm::dvec3 low(vertices[0]), high(vertices[0]);
    for (const Vec3& v : vertices) {
        low = glm::min(low, glm::dvec3(v));
        high = glm::max(high, glm::dvec3(v));
    }
    const double tolerance = FlatTolerance * std::max(1.0, glm::length(high - low));
    return std::all_of(vertices.begin(), vertices.end(),
                       [&](const Vec3& v) { return std::abs(glm::dot(plane.normal, glm::dvec3(v)) - plane.offset) <= tolerance; });
}

// Slabs are cut across the mesh's longer side: thin slabs then only cover the
// band of the holes along the shorter side, and everything beyond that band
// merges into few large pieces (for a 12 x 40 ground, a band of the hole's
// length out of 40 rather than of its width out of 12).
void ChooseAxes(const std::vector<Vec3>& vertices, Plane& plane) {
    const int i = (plane.axis + 1) % 3, j = (plane.axis + 2) % 3;
    float lowI = vertices[0][i], highI = lowI, lowJ = vertices[0][j], highJ = lowJ;
    for (const Vec3& v : vertices) {
        lowI = std::min(lowI, v[i]);
        highI = std::max(highI, v[i]);
        lowJ = std::min(lowJ, v[j]);
        highJ = std::max(highJ, v[j]);
    }
    const bool longerI = highI - lowI >= highJ - lowJ;
    plane.across = longerI ? i : j;
    plane.along = longerI ? j : i;
}

glm::dvec2 Project(const Vec3& v, const Plane& plane) { return {v[plane.across], v[plane.along]}; }

btVector3 Lift(const Plane& plane, double u, double v) {
    glm::dvec3 p(0.0);
    p[plane.across] = u;
    p[plane.along] = v;
    p[plane.axis] = (plane.offset - plane.normal[plane.across] * u - plane.normal[plane.along] * v) / plane.normal[plane.axis];
    return btVector3(btScalar(p.x), btScalar(p.y), btScalar(p.z));
}

void AddTriangle(BuiltShape& out, const btVector3& a, const btVector3& b, const btVector3& c) {
    const int base = int(out.meshVertices.size());
    out.meshVertices.push_back(a);
    out.meshVertices.push_back(b);
    out.meshVertices.push_back(c);
    out.meshIndices.insert(out.meshIndices.end(), {base, base + 1, base + 2});
}

void AddFlatTriangles(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, Plane& plane,
                      BuiltShape& out) {
    ChooseAxes(vertices, plane);
    std::vector<glm::dvec2> flat;
    flat.reserve(vertices.size());
    for (const Vec3& v : vertices) flat.push_back(Project(v, plane));
    std::vector<Trapezoid> trapezoids;
    SlabDecomposition::Run(flat, triangles, trapezoids);
    for (const Trapezoid& z : trapezoids) {
        const btVector3 b0 = Lift(plane, z.x0, z.bottom0), b1 = Lift(plane, z.x1, z.bottom1);
        const btVector3 t0 = Lift(plane, z.x0, z.top0), t1 = Lift(plane, z.x1, z.top1);
        // A trapezoid pinched to a point at one side is a single triangle.
        if (z.top1 > z.bottom1) AddTriangle(out, b0, b1, t1);
        if (z.top0 > z.bottom0) AddTriangle(out, b0, t1, t0);
    }
}

void AddTriangles(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out) {
    out.meshVertices.reserve(vertices.size());
    for (const Vec3& v : vertices) out.meshVertices.push_back(ToBullet(v));
    out.meshIndices.reserve(triangles.size() * 3);
    for (const MeshTriangle& t : triangles) out.meshIndices.insert(out.meshIndices.end(), {int(t[0]), int(t[1]), int(t[2])});
}

}  // namespace

void MeshShapeBuilder::BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                                   BuiltShape& out) {
    Plane plane{};
    if (FindPlane(vertices, triangles, plane)) {
        AddFlatTriangles(vertices, triangles, plane, out);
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
    for (const Vec3& v : vertices) hull->addPoint(ToBullet(v), false);
    hull->recalcLocalAabb();
    out.shape = std::move(hull);
}

}  // namespace Engine::PhysicsInternal
