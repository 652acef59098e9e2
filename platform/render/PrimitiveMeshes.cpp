#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

/// How finely curved surfaces are cut: segments around the axis and rings on
/// each rounded cap from its pole to its equator.
struct Tessellation {
    int segments;
    int capRings;
};

Tessellation TessellationFor(Detail detail) {
    switch (detail) {
        case Detail::Full: return {48, 12};
        case Detail::Low: return {12, 3};
        case Detail::Lowest: return {6, 2};
    }
    return {48, 12};
}

/// One point of a lathe profile: radius and height, and the profile normal
/// (radial and vertical parts).
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint32_t AddVertex(MeshData& mesh, const Vec3& position, const Vec3& normal) {
    mesh.vertices.push_back({position, glm::normalize(normal), 1.0f});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Adds a ring of `segments` vertices around the Y axis (one vertex where the
/// radius is 0) and returns the index of its first.
std::uint32_t AddRing(MeshData& mesh, const ProfilePoint& p, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    if (p.radius == 0.0f) {
        AddVertex(mesh, {0.0f, p.y, 0.0f}, {0.0f, p.normalY, 0.0f});
        return first;
    }
    for (int j = 0; j < segments; ++j) {
        const float angle = TwoPi * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(angle), s = std::sin(angle);
        AddVertex(mesh, {p.radius * c, p.y, p.radius * s}, {p.normalRadial * c, p.normalY, p.normalRadial * s});
    }
    return first;
}

/// Joins two rings made by AddRing: quads between full rings, a fan where one is a single point.
void JoinRings(MeshData& mesh, std::uint32_t a, bool aPoint, std::uint32_t b, bool bPoint, int segments) {
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t j = 0; j < n; ++j) {
        const std::uint32_t next = (j + 1) % n;
        if (aPoint) {
            AddTriangle(mesh, a, b + j, b + next);
        } else if (bPoint) {
            AddTriangle(mesh, a + j, a + next, b);
        } else {
            AddTriangle(mesh, a + j, a + next, b + next);
            AddTriangle(mesh, a + j, b + next, b + j);
        }
    }
}

/// Revolves a profile about the Y axis; consecutive profile points are joined by bands.
void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const std::uint32_t ring = AddRing(mesh, profile[i], segments);
        if (i > 0) JoinRings(mesh, previous, profile[i - 1].radius == 0.0f, ring, profile[i].radius == 0.0f, segments);
        previous = ring;
    }
}

/// A flat annulus (inner radius 0 gives a disc) at height y facing up or down.
void FlatRing(MeshData& mesh, float inner, float outer, float y, bool up, int segments) {
    const float normalY = up ? 1.0f : -1.0f;
    const std::uint32_t innerRing = AddRing(mesh, {inner, y, 0.0f, normalY}, segments);
    const std::uint32_t outerRing = AddRing(mesh, {outer, y, 0.0f, normalY}, segments);
    JoinRings(mesh, innerRing, inner == 0.0f, outerRing, false, segments);
}

MeshData Box() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 normal(0.0f);
            normal[axis] = sign;
            Vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const Vec3 centre = normal * 0.5f;
            const std::uint32_t a = AddVertex(mesh, centre - u - v, normal);
            const std::uint32_t b = AddVertex(mesh, centre + u - v, normal);
            const std::uint32_t c = AddVertex(mesh, centre + u + v, normal);
            const std::uint32_t d = AddVertex(mesh, centre - u + v, normal);
            AddTriangle(mesh, a, b, c);
            AddTriangle(mesh, a, c, d);
        }
    }
    return mesh;
}

/// A half-ellipse from the pole to the equator: horizontal radius 0.5, vertical
/// `height`, based at `baseY`; the bottom cap leaves out its equator when
/// `shareEquator`, as a sphere's two halves meet there.
void AddCapProfile(std::vector<ProfilePoint>& profile, float baseY, float height, bool top, int rings, bool shareEquator = false) {
    for (int i = top ? 0 : (shareEquator ? 1 : 0); i <= rings; ++i) {
        const float t = static_cast<float>(top ? i : rings - i) / static_cast<float>(rings);  // 0 at the pole
        const float theta = t * std::numbers::pi_v<float> * 0.5f;
        const float radial = std::sin(theta), vertical = std::cos(theta) * (top ? 1.0f : -1.0f);
        const Vec2 normal = glm::normalize(Vec2(radial / 0.5f, vertical / height));
        profile.push_back({0.5f * radial, baseY + height * vertical, normal.x, normal.y});
    }
}

MeshData Sphere(Tessellation t) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddCapProfile(profile, 0.0f, 0.5f, true, t.capRings);
    AddCapProfile(profile, 0.0f, 0.5f, false, t.capRings, true);
    Lathe(mesh, profile, t.segments);
    return mesh;
}

// The capsule's straight part is half its height; each end is a rounded cap a
// quarter of the height tall, so a stretched capsule keeps rounded ends.
MeshData Capsule(Tessellation t) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddCapProfile(profile, 0.25f, 0.25f, true, t.capRings);
    AddCapProfile(profile, -0.25f, 0.25f, false, t.capRings);
    Lathe(mesh, profile, t.segments);
    return mesh;
}

MeshData Cylinder(Tessellation t) {
    MeshData mesh;
    Lathe(mesh, {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}}, t.segments);
    FlatRing(mesh, 0.0f, 0.5f, 0.5f, true, t.segments);
    FlatRing(mesh, 0.0f, 0.5f, -0.5f, false, t.segments);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const std::uint32_t a = AddVertex(mesh, {-0.5f, 0.0f, -0.5f}, up);
    const std::uint32_t b = AddVertex(mesh, {0.5f, 0.0f, -0.5f}, up);
    const std::uint32_t c = AddVertex(mesh, {0.5f, 0.0f, 0.5f}, up);
    const std::uint32_t d = AddVertex(mesh, {-0.5f, 0.0f, 0.5f}, up);
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
    return mesh;
}

MeshData Flat(float inner, Tessellation t) {
    MeshData mesh;
    FlatRing(mesh, inner, 0.5f, 0.0f, true, t.segments);
    return mesh;
}

/// A soft round shadow: a square whose every corner fades radially, which
/// the scene shader turns into a disc opaque at its middle and clear at its
/// rim, round at any size.
MeshData SoftSpot() {
    MeshData mesh = Plane();
    for (MeshVertex& v : mesh.vertices) v.fade = 1.0f;
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(Primitive primitive, Detail detail) {
    const Tessellation t = TessellationFor(detail);
    MeshData mesh;
    switch (primitive) {
        case Primitive::Box: mesh = Box(); break;
        case Primitive::Sphere: mesh = Sphere(t); break;
        case Primitive::Capsule: mesh = Capsule(t); break;
        case Primitive::Cylinder: mesh = Cylinder(t); break;
        case Primitive::Plane: mesh = Plane(); break;
        case Primitive::Disc: mesh = Flat(0.0f, t); break;
        case Primitive::Ring: mesh = Flat(0.35f, t); break;
        case Primitive::Shadow: mesh = SoftSpot(); break;
    }
    OrientTriangles(mesh);
    return mesh;
}

}  // namespace Engine
