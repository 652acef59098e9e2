/*
 * Builds shared triangle meshes with per-vertex normals and keeps a process-wide count of the live
 * ones. The constructor checks the indices, derives the normals and counts the mesh; Destroy
 * undoes this once, whether it is called directly or by the destructor.
 */
#include "platform/physics/Mesh.h"

#include <atomic>

#include "platform/core/Assert.h"

namespace Engine {
namespace {

std::atomic<int>& LiveMeshes() {
    static std::atomic<int> count{0};
    return count;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::vector<Vec3> vertices, std::vector<MeshTriangle> triangles) {
    return std::make_shared<Mesh>(CreateKey{}, std::move(vertices), std::move(triangles));
}

// The index check must come before ComputeNormals, which uses the indices to read vertices and
// write normals unchecked.
Mesh::Mesh(CreateKey, std::vector<Vec3> vertexList, std::vector<MeshTriangle> triangleList)
    : vertices(std::move(vertexList)), triangles(std::move(triangleList)) {
    const std::size_t count = vertices.size();
    for (const MeshTriangle& t : triangles) {
        ENGINE_ASSERT(t[0] < count && t[1] < count && t[2] < count, "mesh triangle index out of range");
    }
    ComputeNormals();
    ++LiveMeshes();
}

Mesh::~Mesh() { Destroy(); }

// The destroyed flag keeps the live count right: after an explicit Destroy the destructor calls
// this again, and without the flag the mesh would be subtracted twice.
void Mesh::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // Swapping with empty vectors returns the memory now, not at the last handle.
    std::vector<Vec3>().swap(vertices);
    std::vector<MeshTriangle>().swap(triangles);
    std::vector<Vec3>().swap(normals);
    --LiveMeshes();
}

int Mesh::LiveCount() { return LiveMeshes().load(); }

void Mesh::ComputeNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    for (const MeshTriangle& t : triangles) {
        // The cross product's length is twice the area: larger faces weigh more.
        const Vec3 faceNormal = glm::cross(vertices[t[1]] - vertices[t[0]], vertices[t[2]] - vertices[t[0]]);
        for (std::uint32_t index : t) normals[index] += faceNormal;
    }
    // Vertices without any triangle, or whose face normals cancel out, have a zero sum; they get
    // +z, since dividing by that length would give NaNs.
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : Vec3(0.0f, 0.0f, 1.0f);
    }
}

}  // namespace Engine
