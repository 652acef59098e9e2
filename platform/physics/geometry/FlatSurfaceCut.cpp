#include "platform/physics/geometry/FlatSurfaceCut.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/SlabDecomposition.h"

namespace Engine {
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

// Across the longer side: for a 12 x 40 ground, a band of the hole's length
// out of 40 is cut into thin slabs rather than a band of its width out of 12.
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

Vec3 Lift(const Plane& plane, double u, double v) {
    glm::dvec3 p(0.0);
    p[plane.across] = u;
    p[plane.along] = v;
    p[plane.axis] = (plane.offset - plane.normal[plane.across] * u - plane.normal[plane.along] * v) / plane.normal[plane.axis];
    return Vec3(p);
}

void AddTriangle(const Plane& plane, const Vec3& a, const Vec3& b, const Vec3& c, std::vector<Vec3>& vertices,
                 std::vector<MeshTriangle>& triangles) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const bool facing = glm::dot(glm::dvec3(glm::cross(b - a, c - a)), plane.normal) >= 0.0;
    vertices.insert(vertices.end(), {a, facing ? b : c, facing ? c : b});
    triangles.push_back({base, base + 1, base + 2});
}

}  // namespace

bool FlatSurfaceCut::Run(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                         std::vector<Vec3>& outVertices, std::vector<MeshTriangle>& outTriangles) {
    Plane plane{};
    if (vertices.empty() || !FindPlane(vertices, triangles, plane)) return false;
    ChooseAxes(vertices, plane);
    std::vector<glm::dvec2> flat;
    flat.reserve(vertices.size());
    for (const Vec3& v : vertices) flat.emplace_back(v[plane.across], v[plane.along]);
    std::vector<Trapezoid> trapezoids;
    SlabDecomposition::Run(flat, triangles, trapezoids);

    outVertices.clear();
    outTriangles.clear();
    outVertices.reserve(trapezoids.size() * 6);
    outTriangles.reserve(trapezoids.size() * 2);
    for (const Trapezoid& z : trapezoids) {
        const Vec3 b0 = Lift(plane, z.x0, z.bottom0), b1 = Lift(plane, z.x1, z.bottom1);
        const Vec3 t0 = Lift(plane, z.x0, z.top0), t1 = Lift(plane, z.x1, z.top1);
        // A trapezoid pinched to a point at one side is a single triangle.
        if (z.top1 > z.bottom1) AddTriangle(plane, b0, b1, t1, outVertices, outTriangles);
        if (z.top0 > z.bottom0) AddTriangle(plane, b0, t1, t0, outVertices, outTriangles);
    }
    return true;
}

}  // namespace Engine
