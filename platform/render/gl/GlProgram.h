#pragma once
// A linked GL shader program. Needs a current GL context.

#include <memory>
#include <string_view>

#include "platform/render/gl/Gl.h"

#include "platform/core/Result.h"

namespace Engine::Gl {

class GlProgram {
public:
    /// Compiles the sources (without their version line: the current
    /// context's prelude goes in front) and links them; the error names the
    /// program and carries the GL log.
    static Result<std::unique_ptr<GlProgram>> Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    explicit GlProgram(GLuint id) : id(id) {}
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id); }
    /// Location of a uniform; -1 (which GL ignores) when the program has none of that name.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

}  // namespace Engine::Gl
