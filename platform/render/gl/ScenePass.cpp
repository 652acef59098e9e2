#include "platform/render/gl/ScenePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/gl/Shaders.h"

namespace Engine::Gl {

Result<std::unique_ptr<ScenePass>> ScenePass::Create() {
    auto program = GlProgram::Build("scene", SceneVertexShader, SceneFragmentShader);
    if (!program) return Error{program.ErrorText()};
    return std::make_unique<ScenePass>(std::move(program.Value()));
}

ScenePass::ScenePass(std::unique_ptr<GlProgram> builtProgram)
    : program(std::move(builtProgram)),
      uniforms{program->Uniform("uViewProjection"), program->Uniform("uEye"),        program->Uniform("uLightDirection"),
               program->Uniform("uLightColor"),     program->Uniform("uAmbientSky"), program->Uniform("uAmbientGround"),
               program->Uniform("uFogColor"),       program->Uniform("uFogRange")} {
    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        for (std::size_t d = 0; d < DetailCount; ++d) {
            primitives[i][d] = std::make_unique<GlMesh>(BuildPrimitive(static_cast<Primitive>(i), static_cast<Detail>(d)));
        }
    }
}

void ScenePass::SetLighting(const Vec3& eye, const SceneLighting& lighting) const {
    glUniform3fv(uniforms.eye, 1, glm::value_ptr(eye));
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(lighting.lightDirection));
    glUniform3fv(uniforms.lightColor, 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(uniforms.ambientSky, 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(uniforms.ambientGround, 1, glm::value_ptr(lighting.ambientGround));
    glUniform3fv(uniforms.fogColor, 1, glm::value_ptr(lighting.fogColor));
    glUniform2f(uniforms.fogRange, lighting.fogStart, lighting.fogEnd);
}

GlMesh& ScenePass::MeshFor(const DrawItem& item) {
    if (!item.mesh) return *primitives[static_cast<std::size_t>(item.primitive)][static_cast<std::size_t>(item.detail)];
    Generated& entry = generated[item.mesh.get()];
    // An expired source means another mesh now lives at the same address.
    if (!entry.mesh || entry.source.expired()) {
        entry.mesh = std::make_unique<GlMesh>(*item.mesh);
        entry.source = item.mesh;
    }
    entry.used = true;
    return *entry.mesh;
}

void ScenePass::Draw(const DrawList& list, const Mat4& viewProjection, const Vec3& eye, const SceneLighting& lighting) {
    program->Use();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    SetLighting(eye, lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view is left-handed (+Z into the picture), so outward faces appear clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        for (std::size_t d = 0; d < DetailCount; ++d) primitives[i][d]->Draw(list.Opaque(static_cast<Primitive>(i), static_cast<Detail>(d)));
    }
    for (const DrawItem& item : list.OpaqueMeshes()) MeshFor(item).Draw({&item.instance, 1});

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent(list.Transparent());
    glDepthMask(GL_TRUE);
    ForgetUnused();
}

void ScenePass::DrawTransparent(const std::vector<DrawItem>& items) {
    // Consecutive copies of the same primitive at the same detail (the shadows of a crowd) go in one call.
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        if (!items[i].mesh) {
            while (end < items.size() && !items[end].mesh && items[end].primitive == items[i].primitive &&
                   items[end].detail == items[i].detail) {
                ++end;
            }
        }
        run.clear();
        for (std::size_t k = i; k < end; ++k) run.push_back(items[k].instance);
        MeshFor(items[i]).Draw(run);
        i = end;
    }
}

void ScenePass::ForgetUnused() {
    for (auto it = generated.begin(); it != generated.end();) {
        if (!it->second.used) {
            it = generated.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Engine::Gl
