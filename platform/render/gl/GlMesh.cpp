/*
 * Uploads a mesh once and records in a vertex array how the shader inputs read it. Inputs 0, 1, 2
 * and 8 come from the fixed vertex buffer and advance per vertex; 3 to 7, 9 and 10 come from the
 * instance buffer and advance per copy. Draw refills only the instance buffer and relies on the
 * recorded layout, so these numbers must match the input locations of the shaders used with it.
 */
#include "platform/render/gl/GlMesh.h"

#include <cstddef>
#include <cstdint>

namespace Engine::Gl {
namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenBuffers(1, &instanceBuffer);
    // Bound before the setup below, because the attribute layout and the index buffer binding are
    // recorded in the bound vertex array.
    glBindVertexArray(vertexArray);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, shade)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, fade)));

    // This binding stays with the vertex array, so Draw gets the indices without binding them
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    // Each attribute call remembers the buffer bound at that moment, so this one must be bound
    // before the per-copy inputs are described. It gets its storage in Draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei instanceStride = sizeof(DrawInstance);
    // A matrix input takes four locations, one per column: column 2 is location 5 and starts two
    // Vec4 into the model matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              Offset(offsetof(DrawInstance, model) + column * sizeof(Vec4)));
        // A divisor of 1 moves to the next value once per copy instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(offsetof(DrawInstance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(offsetof(DrawInstance, pattern)));
    glVertexAttribDivisor(9, 1);
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, instanceStride, Offset(offsetof(DrawInstance, patternScale)));
    glVertexAttribDivisor(10, 1);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlMesh::Draw(std::span<const DrawInstance> instances) {
    if (instances.empty() || indexCount == 0) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size_bytes());
    // Grows to twice the need and never shrinks: 100 copies reserve room for 200, and a later draw
    // of 150 keeps that size.
    if (instances.size() > instanceCapacity) instanceCapacity = instances.size() * 2;
    // A fresh store each draw (orphaning) so the driver need not wait for draws still reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(DrawInstance)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace Engine::Gl
