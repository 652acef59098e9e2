#pragma once
// A mesh in GL buffers, drawn as any number of copies in one instanced call:
// the vertices and indices stay on the GPU, the copies' matrices and colours
// are streamed into an instance buffer at each draw. Needs a current GL context.

#include <span>

#include "platform/render/gl/Gl.h"

#include "platform/render/DrawList.h"
#include "platform/render/MeshData.h"

namespace Engine::Gl {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Draws one copy per instance with the bound program.
    void Draw(std::span<const DrawInstance> instances);

private:
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint instanceBuffer = 0;
    GLsizei indexCount = 0;
    std::size_t instanceCapacity = 0;
};

}  // namespace Engine::Gl
