#pragma once
// Draws the sky behind a frame's 3D view: a gradient from the top colour at
// the target's top edge to the horizon's colour at the camera's horizon line.
// Below that line the sky is the horizon's colour (where far ground fades
// into it), which the target is cleared to first: only the part above the
// line is drawn, so a view looking down at the ground shades little or no
// sky. Needs a current GL context.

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

    /// Draws the gradient above the horizon into the bound target, cleared to
    /// `horizon`; `horizonY` is the horizon line's height in the picture from
    /// -1 (bottom edge) to 1 (top edge), beyond them when it is off the picture.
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
