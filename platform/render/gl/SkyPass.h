#pragma once
// Draws the sky behind a frame's 3D view: a gradient over the whole target
// from the top colour at its top edge to the horizon's colour at the
// camera's horizon line, and the horizon's colour below that line (where
// far ground fades into it). Needs a current GL context.

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/render/gl/GlProgram.h"

namespace Engine::Gl {

class SkyPass {
public:
    static Result<std::unique_ptr<SkyPass>> Create();
    explicit SkyPass(std::unique_ptr<GlProgram> program);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    /// Fills the bound target; `horizonY` is the horizon line's height in the
    /// picture from -1 (bottom edge) to 1 (top edge), beyond them when it is off the picture.
    void Draw(const Vec3& top, const Vec3& horizon, float horizonY);

private:
    std::unique_ptr<GlProgram> program;
    GLint topLocation;
    GLint horizonLocation;
    GLint horizonYLocation;
    // The triangle comes from the vertex number alone; GL still wants a vertex array bound.
    GLuint vertexArray = 0;
};

}  // namespace Engine::Gl
