#pragma once
// GLSL 3.30 core sources of the renderer's two programs.

namespace Engine::Gl {

/// Lit meshes, one draw call per mesh for all its copies: each copy brings its
/// model matrix and colour as instance attributes. Normals are turned by the
/// model matrix divided by its squared axis scales, which keeps them right
/// under non-uniform scales without an inverse per vertex.
inline constexpr const char* SceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aShade;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vShade;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 axes = mat3(model);
    vec3 squared = max(vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])), vec3(1e-12));
    vNormal = axes * (aNormal / squared);
    vColor = iColor;
    vShade = aShade;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

/// Lambert shading under one directional light plus ambient light.
inline constexpr const char* SceneFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vShade;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform float uDiffuse;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(vNormal), uLightDirection), 0.0);
    float light = (uAmbient + uDiffuse * lambert) * vShade;
    fragColor = vec4(min(vColor.rgb * light, vec3(1.0)), vColor.a);
}
)";

/// UI quads in screen pixels, origin at the lower-left corner.
inline constexpr const char* UiVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Vertex colour times the texture; coverage textures are swizzled to white with alpha.
inline constexpr const char* UiFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace Engine::Gl
