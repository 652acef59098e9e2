#pragma once
// Sources of the renderer's programs, written once in the subset that both
// GLSL 3.30 core (desktop GL) and GLSL ES 3.00 (GL ES 3 and WebGL 2) accept.
// They start without a version line: ShaderPrelude puts the dialect's version
// (and, for ES, the default precisions) in front when a program is built.
// Within that subset: `in`/`out` and `texture`, explicit attribute
// locations, float literals wherever a float is meant (ES converts no int
// implicitly), and no desktop-only functions or qualifiers.

#include <array>
#include <string>

#include "platform/render/SurfacePattern.h"

namespace Engine::Gl {

/// Lit meshes, one draw call per mesh for all its copies: each copy brings its
/// model matrix, colour and ground pattern as instance attributes. Normals are
/// turned by the model matrix divided by its squared axis scales, which keeps
/// them right under non-uniform scales without an inverse per vertex.
inline constexpr const char* SceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aShade;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in float aFade;
layout(location = 9) in vec4 iPattern;
layout(location = 10) in float iPatternScale;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out float vShade;
out vec3 vFade;
flat out vec4 vPattern;
flat out float vPatternScale;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 axes = mat3(model);
    vec3 squared = max(vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])), vec3(1e-12));
    vNormal = axes * (aNormal / squared);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = iColor;
    vShade = aShade;
    vFade = vec3(aPosition.xz * 2.0, aFade);
    vPattern = iPattern;
    vPatternScale = iPatternScale;
    gl_Position = uViewProjection * world;
}
)";

/// A directional light over a hemisphere ambient (the sky's colour on
/// surfaces facing up, the ground's on those facing down), the ground pattern
/// in world space on faces looking up, distance fog, and the radial fade of soft spots: opacity
/// times (1 - r^2)^2, r the distance from the mesh's axis over 0.5. Patterns fade to their mean where a
/// pixel spans much of a repeat, so far ground does not shimmer.
/// Each program draws one pattern, SCENE_PATTERN (the Pattern's number; none
/// when it is not defined), set by a line in front of the source
/// (ScenePatternLine): a software rasteriser runs both sides of a branch, so
/// one program for every pattern would work out all of them for each pixel.
inline constexpr const char* SceneFragmentShader = R"(
#ifndef SCENE_PATTERN
#define SCENE_PATTERN 0
#endif
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in float vShade;
in vec3 vFade;
flat in vec4 vPattern;
flat in float vPatternScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float ValueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// 0 or 1 in alternate halves of each repeat of t, its edges smoothed over `width`.
float Bands(float t, float width) {
    float triangle = abs(fract(t) - 0.5) * 2.0;
    return smoothstep(0.5 - width, 0.5 + width, triangle);
}

// How much of the pattern's colour shows here, 0..1.
float PatternAmount(vec2 p) {
    vec2 width = max(fwidth(p) * 2.0, vec2(1e-4));
#if SCENE_PATTERN == 1
    float amount = Bands(p.y, width.y);
#elif SCENE_PATTERN == 2
    float x = Bands(p.x, width.x) * 2.0 - 1.0;
    float y = Bands(p.y, width.y) * 2.0 - 1.0;
    float amount = 0.5 - 0.5 * x * y;
#else
    float amount = 0.65 * ValueNoise(p * 4.0) + 0.35 * ValueNoise(p * 11.0 + vec2(17.0, 5.0));
#endif
    float blur = smoothstep(0.25, 0.6, max(width.x, width.y));
    return mix(amount, 0.5, blur);
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 base = vColor.rgb;
#if SCENE_PATTERN > 0
    // On the faces looking up only: the walls of an opening stay plain.
    float upward = smoothstep(0.6, 0.9, normal.y);
    base = mix(base, vPattern.rgb, upward * PatternAmount(vWorld.xz / vPatternScale));
#endif
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 light = (ambient + uLightColor * max(dot(normal, uLightDirection), 0.0)) * vShade;
    vec3 lit = min(base * light, vec3(1.0));
    float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    float spot = 1.0 - min(dot(vFade.xy, vFade.xy), 1.0);
    float alpha = vColor.a * mix(1.0, spot * spot, vFade.z);
    fragColor = vec4(mix(lit, uFogColor, fog * fog * (3.0 - 2.0 * fog)), alpha);
}
)";

/// The sky: a strip of two triangles from the vertex number alone, across
/// the picture from the horizon line (or the bottom edge, when the line is
/// below it) to the top edge. Below the line the sky is the horizon's plain
/// colour, which the picture is cleared to, so only the part above it is shaded.
inline constexpr const char* SkyVertexShader = R"(
uniform float uHorizonY;
out float vScreenY;
void main() {
    float bottom = clamp(uHorizonY, -1.0, 1.0);
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, (gl_VertexID & 2) != 0 ? 1.0 : bottom);
    vScreenY = corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

/// From the top colour at the top of the picture to the horizon's colour at
/// the horizon line (given in the picture's -1..1 height) and below it; a
/// faint dither keeps the gradient free of bands.
inline constexpr const char* SkyFragmentShader = R"(
in float vScreenY;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform float uHorizonY;
out vec4 fragColor;
void main() {
    float t = clamp((vScreenY - uHorizonY) / max(1.0 - uHorizonY, 1e-3), 0.0, 1.0);
    float dither = (fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5) / 255.0;
    fragColor = vec4(mix(uSkyHorizon, uSkyTop, pow(t, 0.7)) + dither, 1.0);
}
)";

/// UI quads in screen pixels, origin at the lower-left corner.
inline constexpr const char* UiVertexShader = R"(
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

/// Vertex colour times the texture. A coverage texture (one channel, uCoverage
/// 1) is read as white with its channel as alpha: swizzled here, since GL ES and
/// WebGL 2 have no texture swizzle.
inline constexpr const char* UiFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vColor * mix(texel, vec4(1.0, 1.0, 1.0, texel.r), uCoverage);
}
)";

/// The line in front of the scene's fragment source that makes its program draw `pattern`.
inline std::string ScenePatternLine(Pattern pattern) {
    return "#define SCENE_PATTERN " + std::to_string(static_cast<int>(pattern)) + "\n";
}

/// Every source above, for checks that hold for all of them.
inline constexpr std::array<const char*, 6> AllShaderSources{SceneVertexShader, SceneFragmentShader, SkyVertexShader,
                                                             SkyFragmentShader,  UiVertexShader,      UiFragmentShader};

}  // namespace Engine::Gl
