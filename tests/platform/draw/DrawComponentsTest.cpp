#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/content/TemplateLoader.h"
#include "platform/draw/Figure.h"
#include "platform/draw/FigurePose.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/RegisterRenderComponents.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneLook.h"
#include "tests/common/SceneFixture.h"

namespace {

using namespace Engine;

Vec3 Apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

class DrawComponents : public Testing::SceneFixture {
protected:
    DrawComponents() {
        RegisterRenderComponents();
        RegisterPhysicsComponents();
        RegisterComponent<Animator>();
    }

    /// Collects what every draw component of the scene draws now.
    DrawList Collect() {
        DrawList list;
        for (Renderable* r : scene.FindObjectsOfType<Renderable>()) r->Collect(list);
        return list;
    }

    SceneObject& Load(const std::string& json) {
        Result<TemplateRef> loaded = LoadTemplate(Json::parse(json), "Thing", "objects/thing.json");
        EXPECT_TRUE(loaded) << loaded.ErrorText();
        return scene.Instantiate(*loaded.Value()->Root());
    }
};

TEST_F(DrawComponents, MeshRendererLoadsItsFieldsFromContent) {
    SceneObject& object = Load(R"({ "name": "Crate", "position": [5, 0, 0], "components": [
        { "type": "MeshRenderer", "mesh": "Box", "color": "#7BC96F", "offset": [0, 1, 0], "size": [2, 1, 2], "depth": 0.5 } ] })");
    const MeshRenderer& renderer = *object.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.mesh, "Box");
    EXPECT_NEAR(renderer.color.g, 0xC9 / 255.0f, 1e-6f);
    EXPECT_EQ(renderer.depth, 0.5f);

    const DrawList list = Collect();
    ASSERT_EQ(list.Opaque(Primitive::Box).size(), 1u);
    const DrawInstance& drawn = list.Opaque(Primitive::Box)[0];
    EXPECT_EQ(Apply(drawn.model, Vec3(0.5f)), Vec3(6.0f, 1.5f, 1.0f)) << "offset, then size, at the object's place";
    EXPECT_NEAR(drawn.color.r, 0x7B / 255.0f, 1e-6f);
}

TEST_F(DrawComponents, MeshRendererDefaultsToAWhiteUnitBox) {
    SceneObject& object = Load(R"({ "name": "Plain", "components": [ { "type": "MeshRenderer" } ] })");
    const MeshRenderer& renderer = *object.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.mesh, "Box");
    EXPECT_EQ(renderer.color, Color::White());
    EXPECT_EQ(renderer.offset, Vec3(0.0f));
    EXPECT_EQ(renderer.size, Vec3(1.0f));
    EXPECT_EQ(renderer.depth, 0.0f);
}

TEST_F(DrawComponents, MeshRendererPatternReachesEveryCopyItDraws) {
    Load(R"({ "name": "Field", "children": [
        { "name": "Plain", "components": [ { "type": "MeshRenderer", "mesh": "Plane" } ] },
        { "name": "Striped", "components": [
            { "type": "MeshRenderer", "mesh": "Plane", "pattern": "stripes", "patternColor": "#336633", "patternScale": 3 } ] },
        { "name": "Ground", "components": [
            { "type": "PolygonCollider2D", "plane": 1, "paths": [ [ [-6, -6], [6, -6], [6, 34], [-6, 34] ] ] },
            { "type": "MeshCollider" },
            { "type": "MeshRenderer", "mesh": "Collider", "pattern": "noise", "patternScale": 0.5 } ] } ] })");
    const DrawList list = Collect();
    ASSERT_EQ(list.Opaque(Primitive::Plane).size(), 2u);
    const DrawInstance& plain = list.Opaque(Primitive::Plane)[0];
    const DrawInstance& striped = list.Opaque(Primitive::Plane)[1];
    EXPECT_EQ(plain.pattern.w, static_cast<float>(Pattern::None));
    EXPECT_EQ(striped.pattern.w, static_cast<float>(Pattern::Stripes));
    EXPECT_NEAR(striped.pattern.g, 0x66 / 255.0f, 1e-6f);
    EXPECT_EQ(striped.patternScale, 3.0f);
    ASSERT_EQ(list.OpaqueMeshes().size(), 1u);
    EXPECT_EQ(list.OpaqueMeshes()[0].instance.pattern.w, static_cast<float>(Pattern::Noise));
    EXPECT_EQ(list.OpaqueMeshes()[0].instance.patternScale, 0.5f);
}

TEST_F(DrawComponents, MeshRendererRefusesAnUnknownPattern) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({ "name": "Odd", "components": [ { "type": "MeshRenderer", "pattern": "plaid" } ] })"), "Thing", "objects/thing.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("unknown pattern 'plaid'"), std::string::npos) << loaded.ErrorText();
}

TEST_F(DrawComponents, SceneLookIsTheScenesWhileActiveAndGivesItsLighting) {
    EXPECT_EQ(SceneLook::ActiveOf(scene.Context()), nullptr);
    SceneObject& world = Load(R"({ "name": "Look", "components": [ { "type": "SceneLook",
        "skyTop": "#2050A0", "skyHorizon": "#C0D8F0", "fogColor": "#B0C8E0", "fogStart": 12, "fogEnd": 60,
        "lightDirection": [0, 2, 0], "lightColor": "#FFF0E0", "ambientSky": "#8090A0", "ambientGround": "#403020" } ] })");
    const SceneLook* look = SceneLook::ActiveOf(scene.Context());
    ASSERT_EQ(look, world.GetComponent<SceneLook>());
    EXPECT_NEAR(look->skyTop.b, 0xA0 / 255.0f, 1e-6f);
    EXPECT_NEAR(look->skyHorizon.r, 0xC0 / 255.0f, 1e-6f);
    const SceneLighting lighting = look->Lighting();
    EXPECT_EQ(lighting.lightDirection, Vec3(0.0f, 1.0f, 0.0f)) << "made of unit length";
    EXPECT_NEAR(lighting.lightColor.g, 0xF0 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.ambientSky.b, 0xA0 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.ambientGround.r, 0x40 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.fogColor.g, 0xC8 / 255.0f, 1e-6f);
    EXPECT_EQ(lighting.fogStart, 12.0f);
    EXPECT_EQ(lighting.fogEnd, 60.0f);
    world.SetActive(false);
    EXPECT_EQ(SceneLook::ActiveOf(scene.Context()), nullptr);
}

TEST_F(DrawComponents, SceneLookDefaultsFadeIntoTheHorizonAndLightTheGroundAsThePlainLook) {
    const SceneLook& look = *Load(R"({ "name": "Look", "components": [ { "type": "SceneLook" } ] })").GetComponent<SceneLook>();
    EXPECT_NE(look.skyTop, look.skyHorizon);
    EXPECT_LT(look.fogStart, look.fogEnd);
    const SceneLighting lit = look.Lighting(), plain;
    EXPECT_EQ(lit.fogColor, Vec3(look.skyHorizon.r, look.skyHorizon.g, look.skyHorizon.b));
    // A surface facing up gets the sky's ambient and the light's up part: exactly its own colour.
    const Vec3 up = lit.ambientSky + lit.lightColor * lit.lightDirection.y;
    EXPECT_NEAR(up.r, 1.0f, 1e-4f);
    EXPECT_NEAR(up.b, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(lit.lightDirection, plain.lightDirection), 0.0f, 1e-6f);
    EXPECT_EQ(lit.ambientGround, plain.ambientGround);
}

TEST_F(DrawComponents, SceneLookFogFollowsTheHorizonUnlessGivenItsOwnColour) {
    const SceneLook& look = *Load(R"({ "name": "Dusk", "components": [ { "type": "SceneLook", "skyHorizon": "#F0A060" } ] })")
                                 .GetComponent<SceneLook>();
    EXPECT_NEAR(look.Lighting().fogColor.g, 0xA0 / 255.0f, 1e-6f);
    const SceneLook& own = *Load(R"({ "name": "Haze", "components": [
        { "type": "SceneLook", "skyHorizon": "#F0A060", "fogColor": "#808080" } ] })").GetComponent<SceneLook>();
    EXPECT_NEAR(own.Lighting().fogColor.g, 0x80 / 255.0f, 1e-6f);
}

TEST_F(DrawComponents, SceneLookRefusesALightWithoutDirection) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({ "name": "Look", "components": [ { "type": "SceneLook", "lightDirection": [0, 0, 0] } ] })"), "Thing",
        "objects/thing.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("direction"), std::string::npos) << loaded.ErrorText();
}

TEST_F(DrawComponents, UnknownMeshIsReportedAndDrawsNothing) {
    Load(R"({ "name": "Odd", "components": [ { "type": "MeshRenderer", "mesh": "Teapot" } ] })");
    EXPECT_EQ(log.Count(LogLevel::Error, "unknown mesh 'Teapot'"), 1);
    EXPECT_EQ(Collect().Count(), 0u);
}

TEST_F(DrawComponents, SeeThroughColoursAreDrawnLastAndClearOnesNotAtAll) {
    Load(R"({ "name": "Marks", "children": [
        { "name": "Glass", "components": [ { "type": "MeshRenderer", "mesh": "Ring", "color": "#FFFFFF80" } ] },
        { "name": "Hidden", "components": [ { "type": "MeshRenderer", "mesh": "Disc", "color": [1, 1, 1, 0] } ] } ] })");
    const DrawList list = Collect();
    ASSERT_EQ(list.Transparent().size(), 1u);
    EXPECT_EQ(list.Transparent()[0].primitive, Primitive::Ring);
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(DrawComponents, ColliderMeshWithoutMeshColliderIsReported) {
    Load(R"({ "name": "Ground", "components": [ { "type": "MeshRenderer", "mesh": "Collider" } ] })");
    EXPECT_EQ(Collect().Count(), 0u);
    EXPECT_EQ(Collect().Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no MeshCollider"), 1) << "reported once";
}

TEST_F(DrawComponents, ColliderMeshFollowsTheCollidersMeshAndStandsInWithTheOutline) {
    SceneObject& ground = Load(R"({ "name": "Ground", "components": [
        { "type": "PolygonCollider2D", "plane": 1, "paths": [ [ [-6, -6], [6, -6], [6, 34], [-6, 34] ] ] },
        { "type": "MeshCollider" },
        { "type": "MeshRenderer", "mesh": "Collider", "color": "#7BC96F", "depth": 3 } ] })");
    MeshRenderer& renderer = *ground.GetComponent<MeshRenderer>();
    const auto outline = renderer.ColliderGeometry();
    ASSERT_TRUE(outline) << "the outline stands in while the collider has no mesh";
    EXPECT_FALSE(outline->Empty());
    EXPECT_EQ(Collect().OpaqueMeshes().size(), 1u);

    PolygonCollider2D& polygon = *ground.GetComponent<PolygonCollider2D>();
    polygon.SetPathCount(2);
    const Vec2 hole[] = {{-1, 9}, {1, 9}, {1, 11}, {-1, 11}};
    polygon.SetPath(1, hole);
    MeshCollider& collider = *ground.GetComponent<MeshCollider>();
    collider.SetSharedMesh(polygon.CreateMesh(true, true));
    const auto holed = renderer.ColliderGeometry();
    ASSERT_TRUE(holed);
    EXPECT_NE(holed, outline);
    EXPECT_GT(holed->vertices.size(), outline->vertices.size()) << "the opening adds corners and walls";
    EXPECT_EQ(renderer.ColliderGeometry(), holed) << "built once per collider mesh";

    collider.SetSharedMesh(polygon.CreateMesh(true, true));
    EXPECT_NE(renderer.ColliderGeometry(), holed) << "a replaced mesh is drawn anew";
}

TEST_F(DrawComponents, FigureIsPosedFromItsAnimatorAndCastsAShadowOnTheGround) {
    SceneObject& runner = Load(R"({ "name": "Runner", "position": [1, 0, 20], "components": [
        { "type": "Animator", "initialState": "Run" },
        { "type": "Figure", "color": "#E8533F", "height": 1.2 } ] })");
    const Figure& figure = *runner.GetComponent<Figure>();
    EXPECT_NEAR(figure.color.r, 0xE8 / 255.0f, 1e-6f);
    EXPECT_EQ(figure.height, 1.2f);

    DrawList list = Collect();
    EXPECT_EQ(list.Opaque(Primitive::Capsule).size() + list.Opaque(Primitive::Sphere).size(), FigurePartCount);
    ASSERT_EQ(list.Transparent().size(), 1u);
    EXPECT_EQ(list.Transparent()[0].primitive, Primitive::Shadow);
    const Vec3 shadow = Apply(list.Transparent()[0].instance.model, Vec3(0.0f));
    EXPECT_NEAR(shadow.x, 1.0f, 1e-5f);
    EXPECT_NEAR(shadow.z, 20.0f, 1e-5f);

    const Mat4 running = list.Opaque(Primitive::Capsule)[2].model;
    runner.GetComponent<Animator>()->SetTrigger("Falling");
    runner.GetTransform().SetPosition({1.0f, -2.0f, 20.0f});
    Frames(10);
    list = Collect();
    EXPECT_NE(list.Opaque(Primitive::Capsule)[2].model, running) << "the pose follows the state";
    EXPECT_TRUE(list.Transparent().empty()) << "no shadow once below the ground";
}

TEST_F(DrawComponents, FigureShadowFadesAndShrinksAsItRises) {
    SceneObject& runner = Load(R"({ "name": "Runner", "position": [0, 0, 5], "components": [ { "type": "Figure", "height": 1 } ] })");
    float lastOpacity = 1.0f, lastSize = 1e9f;
    for (const float height : {0.0f, 0.3f, 0.8f}) {
        SCOPED_TRACE("feet at " + std::to_string(height));
        runner.GetTransform().SetPosition({0.0f, height, 5.0f});
        const DrawList list = Collect();
        ASSERT_EQ(list.Transparent().size(), 1u);
        const DrawInstance& shadow = list.Transparent()[0].instance;
        EXPECT_NEAR(Apply(shadow.model, Vec3(0.0f)).y, 0.012f, 1e-6f) << "it stays on the ground";
        const float size = glm::length(Vec3(shadow.model[0]));
        EXPECT_LT(shadow.color.a, lastOpacity);
        EXPECT_LT(size, lastSize);
        lastOpacity = shadow.color.a;
        lastSize = size;
    }
    runner.GetTransform().SetPosition({0.0f, 2.0f, 5.0f});
    EXPECT_TRUE(Collect().Transparent().empty()) << "gone when high above the ground";
}

TEST_F(DrawComponents, FigureSeenFromAfarIsDrawnCoarserAndWithoutItsEyes) {
    Load(R"({ "name": "Runner", "position": [0, 0, 0], "components": [ { "type": "Figure", "height": 1 } ] })");
    auto seenFrom = [this](float distance) {
        DrawList list;
        // One unit at a distance of one unit covers 1000 pixels.
        list.SetViewpoint({0.0f, 0.0f, -distance}, 1000.0f);
        EXPECT_NEAR(list.PixelsAcross(1.0f, Vec3(0.0f)), 1000.0f / distance, 1e-3f);
        for (Renderable* r : scene.FindObjectsOfType<Renderable>()) r->Collect(list);
        return list;
    };
    auto parts = [](const DrawList& list, Detail detail) {
        return list.Opaque(Primitive::Capsule, detail).size() + list.Opaque(Primitive::Sphere, detail).size();
    };

    struct Step {
        float distance;
        Detail body, thin;  // the body and head; the limbs and eyes
    };
    // Heights on screen: 500, 200, 100, 62 pixels.
    for (const Step& step : {Step{2.0f, Detail::Full, Detail::Full}, Step{5.0f, Detail::Full, Detail::Low},
                             Step{10.0f, Detail::Low, Detail::Low}, Step{16.0f, Detail::Low, Detail::Lowest}}) {
        SCOPED_TRACE("seen from " + std::to_string(step.distance));
        const DrawList list = seenFrom(step.distance);
        if (step.body == step.thin) {
            EXPECT_EQ(parts(list, step.body), FigurePartCount);
        } else {
            EXPECT_EQ(parts(list, step.body), 2u);
            EXPECT_EQ(parts(list, step.thin), FigurePartCount - 2);
        }
        ASSERT_EQ(list.Transparent().size(), 1u);
        EXPECT_EQ(list.Transparent()[0].primitive, Primitive::Shadow) << "the shadow is round at any distance";
    }

    const DrawList far = seenFrom(30.0f);  // 33 pixels: all lowest, the eyes left out
    EXPECT_EQ(parts(far, Detail::Lowest), FigurePartCount - 2);
    EXPECT_EQ(far.Opaque(Primitive::Sphere, Detail::Lowest).size(), 1u);
}

TEST_F(DrawComponents, ParticleBurstThrowsConfettiWhileActive) {
    SceneObject& effect = Load(R"({ "name": "Victory", "active": false, "position": [0, 2, 6], "components": [
        { "type": "ParticleBurst", "colors": ["#FFD23F", "#4FC3F7"], "count": 30, "speed": 5 } ] })");
    const ParticleBurst& burst = *effect.GetComponent<ParticleBurst>();
    EXPECT_EQ(burst.lifetime, 1.5f);
    EXPECT_EQ(burst.gravity, 9.0f);
    EXPECT_EQ(Collect().Count(), 0u);

    effect.SetActive(true);
    ASSERT_EQ(burst.Particles().size(), 30u);
    float rising = 0.0f;
    for (const auto& p : burst.Particles()) {
        EXPECT_EQ(p.position, Vec3(0.0f, 2.0f, 6.0f));
        rising += p.velocity.y;
    }
    EXPECT_GT(rising, 0.0f) << "thrown upward";
    Frames(30);
    float later = 0.0f, spread = 0.0f;
    for (const auto& p : burst.Particles()) {
        later += p.velocity.y;
        spread += glm::distance(p.position, Vec3(0.0f, 2.0f, 6.0f));
    }
    EXPECT_LT(later, rising) << "gravity slows them";
    EXPECT_GT(spread / 30.0f, 0.5f);
    const DrawList list = Collect();
    ASSERT_EQ(list.Opaque(Primitive::Box).size(), 30u);
    EXPECT_NEAR(list.Opaque(Primitive::Box)[1].color.b, 0xF7 / 255.0f, 1e-6f) << "colours are used in turn";

    effect.SetActive(false);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_EQ(Collect().Count(), 0u);
}

TEST_F(DrawComponents, ParticleBurstKeepsGoingPastItsLifetime) {
    SceneObject& effect = Load(R"({ "name": "Victory", "components": [
        { "type": "ParticleBurst", "count": 10, "lifetime": 0.2 } ] })");
    Frames(120);
    const ParticleBurst& burst = *effect.GetComponent<ParticleBurst>();
    EXPECT_EQ(burst.Particles().size(), 10u);
    for (const auto& p : burst.Particles()) EXPECT_LT(p.age, p.life);
}

}  // namespace
