#pragma once
// Draws a frame's DrawList: the opaque copies with depth testing and back
// faces culled, then the see-through ones blended over them without writing
// depth. Keeps the GL meshes of the primitives, and of generated meshes for as
// long as they are drawn. Needs a current GL context.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace Engine::Gl {

class ScenePass {
public:
    static Result<std::unique_ptr<ScenePass>> Create();
    explicit ScenePass(std::unique_ptr<GlProgram> program);

    /// Draws `list` as seen through `viewProjection` from `eye` into the
    /// bound target, lit and fogged as `lighting` says.
    void Draw(const DrawList& list, const Mat4& viewProjection, const Vec3& eye, const SceneLighting& lighting);

private:
    struct Generated {
        std::weak_ptr<const MeshData> source;
        std::unique_ptr<GlMesh> mesh;
        bool used = false;
    };
    GlMesh& MeshFor(const DrawItem& item);
    void DrawTransparent(const std::vector<DrawItem>& items);
    void ForgetUnused();

    std::unique_ptr<GlProgram> program;
    struct Uniforms {
        GLint viewProjection, eye, lightDirection, lightColor, ambientSky, ambientGround, fogColor, fogRange;
    };
    void SetLighting(const Vec3& eye, const SceneLighting& lighting) const;

    Uniforms uniforms;
    std::array<std::array<std::unique_ptr<GlMesh>, DetailCount>, PrimitiveCount> primitives;
    std::unordered_map<const MeshData*, Generated> generated;
    std::vector<DrawInstance> run;
};

}  // namespace Engine::Gl
