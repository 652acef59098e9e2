/*
 * Streams each canvas mesh into one vertex buffer and draws its batches with a shared index buffer
 * that turns every four vertices into two triangles. Begin must come before a frame's Draw calls,
 * because it binds the program, sets the blend state and resets the coverage uniform together with
 * coverageSet. Textures come from the cache, which marks them used until EndFrame sweeps the rest.
 */
#include "platform/render/gl/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/graphics/Texture.h"
#include "platform/render/gl/Shaders.h"

namespace Engine::Gl {
namespace {

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

Result<std::unique_ptr<UiPass>> UiPass::Create() {
    auto program = GlProgram::Build("ui", UiVertexShader, UiFragmentShader);
    if (!program) return Error{program.ErrorText()};
    return std::make_unique<UiPass>(std::move(program.Value()));
}

UiPass::UiPass(std::unique_ptr<GlProgram> builtProgram)
    : program(std::move(builtProgram)), screenSizeLocation(program->Uniform("uScreenSize")),
      coverageLocation(program->Uniform("uCoverage")) {
    program->Use();
    // Sampler 0 goes with the GL_TEXTURE0 unit that Begin makes active; the program keeps the
    // value, so it is set once.
    glUniform1i(program->Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    constexpr GLsizei stride = sizeof(UIVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    // Normalised, so colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(UIVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UIVertex, uv)));
    // The vertex array records this binding, so it must be made while the array is bound; Draw
    // then needs only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

// Call with vertexArray bound, since the index buffer binding belongs to it. Growth doubles the
// request so that slowly growing canvases seldom rebuild: asking for 11 quads indexes 22, or 132
// indices. Quad 1 gets 4, 5, 6, 6, 7, 4.
void UiPass::EnsureQuadIndices(std::size_t quads) {
    if (quads <= indexedQuads) return;
    indexedQuads = quads * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads * 6);
    // Each quad's corners come top-left, top-right, bottom-right, bottom-left.
    for (std::uint32_t q = 0; q < indexedQuads; ++q) {
        const std::uint32_t v = q * 4;
        indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void UiPass::Begin(int width, int height) {
    program->Use();
    glUniform2f(screenSizeLocation, static_cast<float>(width), static_cast<float>(height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glUniform1f(coverageLocation, 0.0f);
    coverageSet = false;
}

void UiPass::Draw(const CanvasMesh& mesh) {
    if (mesh.vertices.empty()) return;
    glBindVertexArray(vertexArray);
    EnsureQuadIndices(mesh.vertices.size() / 4 + 1);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UIVertex)), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    for (const UIDrawBatch& batch : mesh.batches) {
        if ((batch.firstVertex % 4 != 0 || batch.vertexCount % 4 != 0) && !reportedPartialQuads) {
            reportedPartialQuads = true;
            Log::Error("UI batch of ", batch.vertexCount, " vertices from vertex ", batch.firstVertex,
                       " is not made of whole quads; its incomplete quad is not drawn");
        }
        // A batch of 12 vertices from vertex 8 gives firstQuad 11 / 4 = 2 and 3 quads: 18 indices
        // starting at index 12, which is byte 48.
        const std::size_t firstQuad = (batch.firstVertex + 3) / 4;
        const std::size_t quads = batch.vertexCount / 4;
        if (quads == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.Get(batch.texture));
        const bool coverage = batch.texture && batch.texture->Format() == TextureFormat::Alpha8;
        // The uniform is touched only when the kind of texture changes, so coverageSet must follow
        // every write to it.
        if (coverage != coverageSet) {
            glUniform1f(coverageLocation, coverage ? 1.0f : 0.0f);
            coverageSet = coverage;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, Offset(firstQuad * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace Engine::Gl
