#pragma once
// An offscreen picture to draw into (screenshots, benchmarks): a framebuffer
// with an RGBA colour buffer and a depth buffer. Needs a current GL context.

#include <memory>

#include <epoxy/gl.h>

#include "platform/core/Result.h"

namespace Engine::Gl {

class RenderTarget {
public:
    static Result<std::unique_ptr<RenderTarget>> Create(int width, int height);
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace Engine::Gl
