/*
 * Turns a vertex and a fragment source into a linked program, or into an error that carries GL's
 * log. Compile puts the current dialect's prelude in front of a source and hands back a shader
 * that its caller must delete. Build links two of these, deletes them whether or not linking
 * works, and gives the program to a GlProgram, which deletes it when destroyed.
 */
#include "platform/render/gl/GlProgram.h"

#include <string>

#include "platform/render/gl/ShaderPrelude.h"

namespace Engine::Gl {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating zero, so the whole log fits; a length of 0 means there is
    // no log and gives an empty string.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetProgramInfoLog(program, length, nullptr, text.data());
    return text;
}

Result<GLuint> Compile(std::string_view name, GLenum kind, const char* body) {
    const std::string text = WithPrelude(CurrentShaderDialect(), body);
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read first, as it goes away with the shader.
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        return Error{"the " + std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of '" + std::string(name) +
                     "' does not compile: " + log};
    }
    return shader;
}

}  // namespace

Result<std::unique_ptr<GlProgram>> GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Error{vertex.ErrorText()};
    Result<GLuint> fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        // The vertex shader already exists here and is held as a bare handle, so it has to be
        // deleted by hand.
        glDeleteShader(vertex.Value());
        return Error{fragment.ErrorText()};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.Value());
    glAttachShader(program, fragment.Value());
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it once the program that holds it is
    // gone, so this can be done before the link status is known.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = ProgramLog(program);
        glDeleteProgram(program);
        return Error{"the program '" + std::string(name) + "' does not link: " + log};
    }
    return std::make_unique<GlProgram>(program);
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

}  // namespace Engine::Gl
