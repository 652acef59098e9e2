#pragma once
// A triangle mesh: vertices, triangles as index triples and per-vertex
// normals. Meshes are shared through std::shared_ptr (a collider and the code
// that made the mesh may both hold one). Destroy() frees the data at once, as
// a generated mesh is freed when the next one replaces it; a mesh whose last
// handle goes away is destroyed too. LiveCount() counts the meshes not yet
// destroyed, for leak checks.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

using MeshTriangle = std::array<std::uint32_t, 3>;

class Mesh {
public:
    /// A new live mesh. Every index of `triangles` must be below the vertex
    /// count (asserts). Normals are the area-weighted average of the normals of
    /// the triangles around each vertex (counter-clockwise faces point out).
    static std::shared_ptr<Mesh> Create(std::vector<Vec3> vertices, std::vector<MeshTriangle> triangles);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<MeshTriangle>& Triangles() const { return triangles; }
    const std::vector<Vec3>& Normals() const { return normals; }
    bool IsEmpty() const { return triangles.empty(); }

    /// Frees the vertices, triangles and normals and stops counting the mesh
    /// as live. Holders keep a valid, empty mesh. Destroying twice does nothing.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Meshes created and not yet destroyed.
    static int LiveCount();

private:
    struct CreateKey {};

public:
    Mesh(CreateKey, std::vector<Vec3> vertices, std::vector<MeshTriangle> triangles);

private:
    void ComputeNormals();

    std::vector<Vec3> vertices;
    std::vector<MeshTriangle> triangles;
    std::vector<Vec3> normals;
    bool destroyed = false;
};

using MeshHandle = std::shared_ptr<Mesh>;

}  // namespace Engine
