#pragma once
// The lines a shader source is built with in front: the version of the
// dialect the current context speaks ("#version 330 core" on desktop GL,
// "#version 300 es" and the default precisions on GL ES and WebGL 2), so that
// one source serves both.

#include <string>
#include <string_view>

namespace Engine::Gl {

enum class ShaderDialect { Desktop, Es };

/// The dialect of the GL context current on this thread.
ShaderDialect CurrentShaderDialect();

/// The version line (and precisions) that `dialect` needs, ending in a newline.
std::string_view ShaderPrelude(ShaderDialect dialect);

/// `source` with the prelude of `dialect` in front.
std::string WithPrelude(ShaderDialect dialect, std::string_view source);

}  // namespace Engine::Gl
