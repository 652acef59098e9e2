/*
 * Builds and resolves a pair of framebuffers of one size: a multisampled one with colour and depth
 * to draw into, and a single-sampled one with colour only to read from. Create checks the size,
 * picks a sample count, lets the constructor allocate everything and then asks GL whether both
 * framebuffers are complete. Resolve has to run after drawing and before reading, since the two
 * share no storage.
 */
#include "platform/render/gl/RenderTarget.h"

#include <algorithm>
#include <string>

namespace Engine::Gl {
namespace {

// Leaves framebuffer 0 bound, whatever was bound before.
GLenum Status(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return status;
}

}  // namespace

Result<std::unique_ptr<RenderTarget>> RenderTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return Error{"an offscreen picture needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height)};
    }
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asks for 4 samples but stays within GL's limit: a limit of 2 gives 2. The target is owned
    // from here on, so the error return below also frees its GL objects.
    auto target = std::make_unique<RenderTarget>(width, height, std::clamp(WantedSamples, 1, static_cast<int>(most)));
    for (const GLuint framebuffer : {target->drawFramebuffer, target->resolvedFramebuffer}) {
        if (const GLenum status = Status(framebuffer); status != GL_FRAMEBUFFER_COMPLETE) {
            return Error{"the offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) + " with " +
                         std::to_string(target->samples) + " samples per pixel is not usable (framebuffer status " +
                         std::to_string(status) + ")"};
        }
    }
    return target;
}

RenderTarget::RenderTarget(int width, int height, int samples) : width(width), height(height), samples(samples) {
    glGenRenderbuffers(1, &drawColor);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &drawDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, drawDepth);
    // Depth uses the same sample count and size as the colour; differing sample counts would make
    // the framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth);

    // glReadPixels cannot read a multisampled framebuffer, hence this plain copy. It needs no
    // depth, as it only receives the resolved colour.
    glGenRenderbuffers(1, &resolvedColor);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolvedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &resolvedFramebuffer);
    glDeleteRenderbuffers(1, &resolvedColor);
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteRenderbuffers(1, &drawDepth);
    glDeleteRenderbuffers(1, &drawColor);
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer);
    // Copying from a multisampled to a plain framebuffer merges each pixel's samples into one.
    // Both rectangles are the same size, which GL requires for such a copy.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the multisampled framebuffer again for both reading and drawing, so later draws still
    // go into it and not into the resolved copy.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
}

}  // namespace Engine::Gl
