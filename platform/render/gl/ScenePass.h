#pragma once
// Draws a frame's DrawList: the opaque copies with depth testing and back
// faces culled, then the see-through ones blended over them without writing
// depth. Each copy is drawn by the program of its surface's pattern (one
// program per pattern, so that a pixel works out only the pattern it shows).
// Keeps the GL meshes of the primitives, and of generated meshes for as long
// as they are drawn. Needs a current GL context.

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SurfacePattern.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace Engine::Gl {

class ScenePass {
public:
    /// One program per Pattern, in the Pattern's order.
    using Programs = std::array<std::unique_ptr<GlProgram>, PatternNames.size()>;

    static Result<std::unique_ptr<ScenePass>> Create();
    explicit ScenePass(Programs programs);

    /// Draws `list` as seen through `viewProjection` from `eye` into the
    /// bound target, lit and fogged as `lighting` says.
    void Draw(const DrawList& list, const Mat4& viewProjection, const Vec3& eye, const SceneLighting& lighting);

private:
    struct Generated {
        std::weak_ptr<const MeshData> source;
        std::unique_ptr<GlMesh> mesh;
        bool used = false;
    };
    struct Uniforms {
        GLint viewProjection, eye, lightDirection, lightColor, ambientSky, ambientGround, fogColor, fogRange;
    };
    GlMesh& MeshFor(const DrawItem& item);
    /// Draws `instances` of `mesh`, each with its pattern's program.
    void DrawCopies(GlMesh& mesh, std::span<const DrawInstance> instances);
    void DrawTransparent(const std::vector<DrawItem>& items);
    void ForgetUnused();
    void UsePattern(std::size_t pattern);
    static void SetFrameUniforms(const Uniforms& uniforms, const Mat4& viewProjection, const Vec3& eye, const SceneLighting& lighting);

    Programs programs;
    std::array<Uniforms, PatternNames.size()> uniforms;
    std::size_t patternInUse = 0;
    std::array<std::array<std::unique_ptr<GlMesh>, DetailCount>, PrimitiveCount> primitives;
    std::unordered_map<const MeshData*, Generated> generated;
    std::vector<DrawInstance> run;
    std::vector<DrawInstance> ofPattern;
};

}  // namespace Engine::Gl
