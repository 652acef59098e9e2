/*
 * Chooses the GLSL dialect, at compile time for Emscripten and otherwise by asking epoxy about the
 * current context, and puts its header before a source.
 */
#include "platform/render/gl/ShaderPrelude.h"

#include "platform/render/gl/Gl.h"

namespace Engine::Gl {

ShaderDialect CurrentShaderDialect() {
#ifdef __EMSCRIPTEN__
    return ShaderDialect::Es;  // WebGL 2
#else
    return epoxy_is_desktop_gl() ? ShaderDialect::Desktop : ShaderDialect::Es;
#endif
}

std::string_view ShaderPrelude(ShaderDialect dialect) {
    switch (dialect) {
        case ShaderDialect::Desktop: return "#version 330 core\n";
        case ShaderDialect::Es: return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
    }
    return "#version 330 core\n";
}

// GLSL wants #version ahead of other directives, so `source` must not bring its own.
std::string WithPrelude(ShaderDialect dialect, std::string_view source) {
    std::string text(ShaderPrelude(dialect));
    text += source;
    return text;
}

}  // namespace Engine::Gl
