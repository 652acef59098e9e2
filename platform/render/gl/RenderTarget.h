#pragma once
// An offscreen picture to draw into (screenshots, benchmarks): a multisampled
// framebuffer (RGBA colour and depth) that is drawn into, and a plain one of
// the same size that Resolve averages the samples into and that is read back.
// Needs a current GL context.

#include <memory>

#include "platform/render/gl/Gl.h"

#include "platform/core/Result.h"

namespace Engine::Gl {

class RenderTarget {
public:
    /// Samples per pixel asked for; fewer when the context offers fewer.
    static constexpr int WantedSamples = 4;

    static Result<std::unique_ptr<RenderTarget>> Create(int width, int height);
    RenderTarget(int width, int height, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Binds the multisampled framebuffer to draw into.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer); }
    /// Averages what was drawn into the plain framebuffer.
    void Resolve() const;
    /// Binds the plain framebuffer, to read the resolved picture.
    void BindResolved() const { glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer); }
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }

private:
    int width;
    int height;
    int samples;
    GLuint drawFramebuffer = 0;
    GLuint drawColor = 0;
    GLuint drawDepth = 0;
    GLuint resolvedFramebuffer = 0;
    GLuint resolvedColor = 0;
};

}  // namespace Engine::Gl
