#include "platform/render/gl/RenderTarget.h"

#include <string>

namespace Engine::Gl {

Result<std::unique_ptr<RenderTarget>> RenderTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return Error{"an offscreen picture needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height)};
    }
    auto target = std::make_unique<RenderTarget>(width, height);
    target->Bind();
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        return Error{"the offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                     " is not usable (framebuffer status " + std::to_string(status) + ")"};
    }
    return target;
}

RenderTarget::RenderTarget(int width, int height) : width(width), height(height) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace Engine::Gl
