/*
 * Keeps a list of the enabled looks in the engine context and turns the chosen one into the values
 * the scene pass draws with. OnEnable appends a look and OnDisable takes it out, so the front of
 * the list is the look enabled longest, and that is the one ActiveOf returns. Describe gives the
 * fields their defaults and limits, on which Lighting relies.
 */
#include "platform/render/SceneLook.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Engine {
namespace {

// Active and enabled looks of one engine context, in the order they were enabled.
struct EnabledLooks {
    std::vector<SceneLook*> looks;
};

// Needs a look whose object is in a scene, since the list is reached through that scene's context.
std::vector<SceneLook*>& LooksOf(const SceneLook& look) { return look.Object().GetScene()->Context().Ensure<EnabledLooks>().looks; }

constexpr Color Gray(float level) { return {level, level, level, 1.0f}; }

}  // namespace

void SceneLook::Describe(FieldList<SceneLook>& f) {
    f.Field("skyTop", &SceneLook::skyTop, Color(0.29f, 0.56f, 0.89f, 1.0f));
    f.Field("skyHorizon", &SceneLook::skyHorizon, Color(0.78f, 0.88f, 0.96f, 1.0f));
    f.Field("fogColor", &SceneLook::fogColor, Color::Clear());
    f.Field("fogStart", &SceneLook::fogStart, 25.0f).Range(0.0f, 100000.0f);
    f.Field("fogEnd", &SceneLook::fogEnd, 90.0f).Range(0.0f, 100000.0f);
    // Lighting normalizes this vector, and a zero length would turn the light's direction into
    // NaN.
    f.Field("lightDirection", &SceneLook::lightDirection, PlainLook::LightDirection).Check([](const Vec3& direction) {
        return glm::length(direction) > 1e-6f ? std::string() : std::string("the light's direction must not be zero");
    });
    f.Field("lightColor", &SceneLook::lightColor, Gray(PlainLook::LightLevel));
    f.Field("ambientSky", &SceneLook::ambientSky, Gray(PlainLook::SkyAmbient));
    f.Field("ambientGround", &SceneLook::ambientGround, Gray(PlainLook::GroundAmbient));
}

const SceneLook* SceneLook::ActiveOf(const EngineContext& context) {
    const EnabledLooks* enabled = context.Find<EnabledLooks>();
    // A look that is disabled and enabled again goes to the back, so another enabled look then
    // takes over.
    return enabled && !enabled->looks.empty() ? enabled->looks.front() : nullptr;
}

SceneLighting SceneLook::Lighting() const {
    const auto rgb = [](const Color& c) { return Vec3(c.r, c.g, c.b); };
    SceneLighting lighting;
    lighting.lightDirection = glm::normalize(lightDirection);
    lighting.lightColor = rgb(lightColor);
    lighting.ambientSky = rgb(ambientSky);
    lighting.ambientGround = rgb(ambientGround);
    // Alpha only switches here: at 0 the horizon's colour is used, at anything above 0 fogColor's
    // RGB at full strength.
    lighting.fogColor = rgb(fogColor.a > 0.0f ? fogColor : skyHorizon);
    lighting.fogStart = fogStart;
    lighting.fogEnd = fogEnd;
    return lighting;
}

void SceneLook::OnEnable() { LooksOf(*this).push_back(this); }

void SceneLook::OnDisable() { std::erase(LooksOf(*this), this); }

}  // namespace Engine
