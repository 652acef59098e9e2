#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr int Segments = 12;
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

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

/// Revolves a profile about the Y axis; consecutive profile points are joined by bands.
void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto ringSize = static_cast<std::uint32_t>(Segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= Segments; ++j) {
            const float angle = TwoPi * static_cast<float>(j) / Segments;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vec3 normal(p.normalRadial * c, p.normalY, p.normalRadial * s);
            AddVertex(mesh, {p.radius * c, p.y, p.radius * s}, glm::length(normal) > 0.0f ? normal : Vec3(0, p.normalY, 0));
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(Segments); ++j) {
            const std::uint32_t a = first + i * ringSize + j, b = a + 1, c = a + ringSize, d = c + 1;
            AddTriangle(mesh, a, b, d);
            AddTriangle(mesh, a, d, c);
        }
    }
}

/// A flat annulus (inner radius 0 gives a disc) at height y facing up or down.
void FlatRing(MeshData& mesh, float inner, float outer, float y, bool up) {
    const Vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= Segments; ++j) {
        const float angle = TwoPi * static_cast<float>(j) / Segments;
        const float c = std::cos(angle), s = std::sin(angle);
        AddVertex(mesh, {inner * c, y, inner * s}, normal);
        AddVertex(mesh, {outer * c, y, outer * s}, normal);
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(Segments); ++j) {
        const std::uint32_t a = first + 2 * j;
        AddTriangle(mesh, a, a + 1, a + 3);
        AddTriangle(mesh, a, a + 3, a + 2);
    }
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

/// A half-ellipse from the pole to the equator: horizontal radius 0.5, vertical `height`, based at `baseY`.
void AddCapProfile(std::vector<ProfilePoint>& profile, float baseY, float height, bool top) {
    constexpr int Rings = 3;
    for (int i = 0; i <= Rings; ++i) {
        const float t = static_cast<float>(top ? i : Rings - i) / Rings;  // 0 at the pole
        const float theta = t * std::numbers::pi_v<float> * 0.5f;
        const float radial = std::sin(theta), vertical = std::cos(theta) * (top ? 1.0f : -1.0f);
        const Vec2 normal = glm::normalize(Vec2(radial / 0.5f, vertical / height));
        profile.push_back({0.5f * radial, baseY + height * vertical, normal.x, normal.y});
    }
}

MeshData Sphere() {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddCapProfile(profile, 0.0f, 0.5f, true);
    AddCapProfile(profile, 0.0f, 0.5f, false);
    Lathe(mesh, profile);
    return mesh;
}

// The capsule's straight part is half its height; each end is a rounded cap a
// quarter of the height tall, so a stretched capsule keeps rounded ends.
MeshData Capsule() {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddCapProfile(profile, 0.25f, 0.25f, true);
    AddCapProfile(profile, -0.25f, 0.25f, false);
    Lathe(mesh, profile);
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    Lathe(mesh, {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}});
    FlatRing(mesh, 0.0f, 0.5f, 0.5f, true);
    FlatRing(mesh, 0.0f, 0.5f, -0.5f, false);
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

MeshData Flat(float inner) {
    MeshData mesh;
    FlatRing(mesh, inner, 0.5f, 0.0f, true);
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(Primitive primitive) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Box: mesh = Box(); break;
        case Primitive::Sphere: mesh = Sphere(); break;
        case Primitive::Capsule: mesh = Capsule(); break;
        case Primitive::Cylinder: mesh = Cylinder(); break;
        case Primitive::Plane: mesh = Plane(); break;
        case Primitive::Disc: mesh = Flat(0.0f); break;
        case Primitive::Ring: mesh = Flat(0.35f); break;
    }
    OrientTriangles(mesh);
    return mesh;
}

}  // namespace Engine
