/*
 * Renders a frame's draw list with instanced meshes, picking the program from the pattern number
 * each instance carries. Draw loads the frame's uniforms into every program, sends opaque copies
 * through DrawCopies, then transparent ones through DrawTransparent, which keeps their order. Both
 * switch programs through UsePattern, which relies on patternInUse matching the program bound in
 * GL. MeshFor uploads a generated mesh when it is first drawn and marks it used; ForgetUnused ends
 * the frame by dropping the unmarked ones.
 */
#include "platform/render/gl/ScenePass.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/gl/Shaders.h"

namespace Engine::Gl {

namespace {

std::size_t PatternOf(const DrawInstance& instance) {
    return std::min(static_cast<std::size_t>(std::max(instance.pattern.w, 0.0f) + 0.5f), PatternNames.size() - 1);
}

}  // namespace

Result<std::unique_ptr<ScenePass>> ScenePass::Create() {
    Programs programs;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::string fragment = ScenePatternLine(static_cast<Pattern>(p)) + SceneFragmentShader;
        auto program = GlProgram::Build("scene (" + std::string(PatternNames[p]) + ")", SceneVertexShader, fragment.c_str());
        if (!program) return Error{program.ErrorText()};
        programs[p] = std::move(program.Value());
    }
    return std::make_unique<ScenePass>(std::move(programs));
}

ScenePass::ScenePass(Programs builtPrograms) : programs(std::move(builtPrograms)) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const GlProgram& program = *programs[p];
        // Filled by position, so this order must match the fields of Uniforms; all are GLint, so a
        // swap would still compile. Each linked program has its own locations, hence one set per
        // program.
        uniforms[p] = {program.Uniform("uViewProjection"), program.Uniform("uEye"),          program.Uniform("uLightDirection"),
                       program.Uniform("uLightColor"),     program.Uniform("uAmbientSky"),   program.Uniform("uAmbientGround"),
                       program.Uniform("uFogColor"),       program.Uniform("uFogRange")};
    }
    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        for (std::size_t d = 0; d < DetailCount; ++d) {
            primitives[i][d] = std::make_unique<GlMesh>(BuildPrimitive(static_cast<Primitive>(i), static_cast<Detail>(d)));
        }
    }
}

void ScenePass::SetFrameUniforms(const Uniforms& uniforms, const Mat4& viewProjection, const Vec3& eye,
                                 const SceneLighting& lighting) {
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(uniforms.eye, 1, glm::value_ptr(eye));
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(lighting.lightDirection));
    glUniform3fv(uniforms.lightColor, 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(uniforms.ambientSky, 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(uniforms.ambientGround, 1, glm::value_ptr(lighting.ambientGround));
    glUniform3fv(uniforms.fogColor, 1, glm::value_ptr(lighting.fogColor));
    glUniform2f(uniforms.fogRange, lighting.fogStart, lighting.fogEnd);
}

void ScenePass::UsePattern(std::size_t pattern) {
    if (pattern == patternInUse) return;
    programs[pattern]->Use();
    patternInUse = pattern;
}

// Suits opaque copies, since a mix is reordered by pattern and depth testing has to settle what is
// in front. Copies sharing one pattern are drawn straight from the span; otherwise each pattern
// present costs one gathering into ofPattern and one draw call.
void ScenePass::DrawCopies(GlMesh& mesh, std::span<const DrawInstance> instances) {
    if (instances.empty()) return;
    const std::size_t first = PatternOf(instances.front());
    if (std::all_of(instances.begin(), instances.end(), [first](const DrawInstance& i) { return PatternOf(i) == first; })) {
        UsePattern(first);
        mesh.Draw(instances);
        return;
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        ofPattern.clear();
        std::copy_if(instances.begin(), instances.end(), std::back_inserter(ofPattern),
                     [p](const DrawInstance& i) { return PatternOf(i) == p; });
        if (ofPattern.empty()) continue;
        UsePattern(p);
        mesh.Draw(ofPattern);
    }
}

GlMesh& ScenePass::MeshFor(const DrawItem& item) {
    if (!item.mesh) return *primitives[static_cast<std::size_t>(item.primitive)][static_cast<std::size_t>(item.detail)];
    Generated& entry = generated[item.mesh.get()];
    // An expired source means another mesh now lives at the same address.
    if (!entry.mesh || entry.source.expired()) {
        entry.mesh = std::make_unique<GlMesh>(*item.mesh);
        // Held weakly, so the cache does not keep the source data alive and can tell when it is
        // gone.
        entry.source = item.mesh;
    }
    entry.used = true;
    return *entry.mesh;
}

void ScenePass::Draw(const DrawList& list, const Mat4& viewProjection, const Vec3& eye, const SceneLighting& lighting) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
        programs[p]->Use();
        SetFrameUniforms(uniforms[p], viewProjection, eye, lighting);
    }
    // The loop above calls Use directly and ends on the last program, so the record is set to
    // match; a stale value could make UsePattern skip a switch it needs.
    patternInUse = programs.size() - 1;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view is left-handed (+Z into the picture), so outward faces appear clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        for (std::size_t d = 0; d < DetailCount; ++d) {
            DrawCopies(*primitives[i][d], list.Opaque(static_cast<Primitive>(i), static_cast<Detail>(d)));
        }
    }
    for (const DrawItem& item : list.OpaqueMeshes()) DrawCopies(MeshFor(item), {&item.instance, 1});

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent(list.Transparent());
    glDepthMask(GL_TRUE);
    ForgetUnused();
}

// Blending depends on order, so only neighbours are merged: items A, A, B, A take three calls, not
// two. An item with a generated mesh is a run of one.
void ScenePass::DrawTransparent(const std::vector<DrawItem>& items) {
    // Consecutive copies of the same primitive at the same detail and pattern (the shadows of a crowd) go in one call.
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        if (!items[i].mesh) {
            while (end < items.size() && !items[end].mesh && items[end].primitive == items[i].primitive &&
                   items[end].detail == items[i].detail && PatternOf(items[end].instance) == PatternOf(items[i].instance)) {
                ++end;
            }
        }
        run.clear();
        for (std::size_t k = i; k < end; ++k) run.push_back(items[k].instance);
        UsePattern(PatternOf(items[i].instance));
        MeshFor(items[i]).Draw(run);
        i = end;
    }
}

// Must follow both the opaque and the transparent draws, which set the marks; survivors are
// unmarked for the next frame.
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
