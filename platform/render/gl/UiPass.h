#pragma once
// Draws a canvas's vertex stream: quads in screen pixels, alpha-blended in
// order, one call per texture batch. Needs a current GL context.

#include <memory>

#include "platform/core/Result.h"
#include "platform/graphics/CanvasMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/TextureCache.h"

namespace Engine::Gl {

class UiPass {
public:
    static Result<std::unique_ptr<UiPass>> Create();
    explicit UiPass(std::unique_ptr<GlProgram> program);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Starts the UI of a frame drawn into a target of that size.
    void Begin(int width, int height);
    /// Draws one canvas (or overlay) over what is there.
    void Draw(const CanvasMesh& mesh);
    /// Frees the textures this frame did not use.
    void EndFrame() { textures.EndFrame(); }

private:
    void EnsureQuadIndices(std::size_t quads);

    std::unique_ptr<GlProgram> program;
    GLint screenSizeLocation;
    GLint coverageLocation;
    /// uCoverage as last set: whether the bound texture is a coverage texture.
    bool coverageSet = false;
    TextureCache textures;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::size_t indexedQuads = 0;
    bool reportedPartialQuads = false;
};

}  // namespace Engine::Gl
