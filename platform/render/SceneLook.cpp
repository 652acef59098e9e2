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

std::vector<SceneLook*>& LooksOf(const SceneLook& look) { return look.Object().GetScene()->Context().Ensure<EnabledLooks>().looks; }

// The light of the plain look: from above, in front of the picture and from
// its left. Its colour is chosen so that the sky's ambient plus the light on a
// surface facing straight up is exactly 1.
constexpr Vec3 LightDirection(-0.35f, 1.0f, -0.45f);
constexpr float SkyAmbient = 0.5f;
constexpr float LightUp = 0.868744f;  // the up part of LightDirection made of unit length
constexpr float LightLevel = (1.0f - SkyAmbient) / LightUp;
constexpr float GroundAmbient = 0.32f;

constexpr Color Horizon{0.78f, 0.88f, 0.96f, 1.0f};

}  // namespace

void SceneLook::Describe(FieldList<SceneLook>& f) {
    f.Field("skyTop", &SceneLook::skyTop, Color(0.29f, 0.56f, 0.89f, 1.0f));
    f.Field("skyHorizon", &SceneLook::skyHorizon, Horizon);
    f.Field("fogColor", &SceneLook::fogColor, Horizon);
    f.Field("fogStart", &SceneLook::fogStart, 25.0f).Range(0.0f, 100000.0f);
    f.Field("fogEnd", &SceneLook::fogEnd, 90.0f).Range(0.0f, 100000.0f);
    f.Field("lightDirection", &SceneLook::lightDirection, LightDirection).Check([](const Vec3& direction) {
        return glm::length(direction) > 1e-6f ? std::string() : std::string("the light's direction must not be zero");
    });
    f.Field("lightColor", &SceneLook::lightColor, Color(LightLevel, LightLevel, LightLevel, 1.0f));
    f.Field("ambientSky", &SceneLook::ambientSky, Color(SkyAmbient, SkyAmbient, SkyAmbient, 1.0f));
    f.Field("ambientGround", &SceneLook::ambientGround, Color(GroundAmbient, GroundAmbient, GroundAmbient, 1.0f));
}

const SceneLook* SceneLook::ActiveOf(const EngineContext& context) {
    const EnabledLooks* enabled = context.Find<EnabledLooks>();
    return enabled && !enabled->looks.empty() ? enabled->looks.front() : nullptr;
}

void SceneLook::OnEnable() { LooksOf(*this).push_back(this); }

void SceneLook::OnDisable() { std::erase(LooksOf(*this), this); }

}  // namespace Engine
