/*
 * Draws the sky gradient as a four-vertex strip without a vertex buffer. Create builds the
 * program, the constructor looks up its uniforms and makes an empty vertex array, and Draw sets
 * its own GL state, leaving depth testing, blending and culling off for whatever is drawn next.
 */
#include "platform/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/Shaders.h"

namespace Engine::Gl {

Result<std::unique_ptr<SkyPass>> SkyPass::Create() {
    auto program = GlProgram::Build("sky", SkyVertexShader, SkyFragmentShader);
    if (!program) return Error{program.ErrorText()};
    return std::make_unique<SkyPass>(std::move(program.Value()));
}

SkyPass::SkyPass(std::unique_ptr<GlProgram> builtProgram)
    : program(std::move(builtProgram)),
      topLocation(program->Uniform("uSkyTop")),
      horizonLocation(program->Uniform("uSkyHorizon")),
      horizonYLocation(program->Uniform("uHorizonY")) {
    glGenVertexArrays(1, &vertexArray);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vertexArray); }

void SkyPass::Draw(const Vec3& top, const Vec3& horizon, float horizonY) {
    // A horizon at or above the top edge leaves only the plain colour below it.
    if (horizonY >= 1.0f) return;
    program->Use();
    glUniform3fv(topLocation, 1, glm::value_ptr(top));
    glUniform3fv(horizonLocation, 1, glm::value_ptr(horizon));
    glUniform1f(horizonYLocation, horizonY);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray);
    // The vertex shader places the corners: with horizonY 0 the strip covers the top half, and
    // with -2 its bottom is clamped to -1, filling the picture.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace Engine::Gl
