/*
 * Builds objects from JSON and checks what their draw components put into a DrawList. A test loads
 * its objects through Load, lets frames pass where time matters, and calls Collect for a new list,
 * which keeps opaque primitives, opaque meshes and see-through items apart. Components carry state
 * from one frame to the next, such as particles, crack timing and meshes built once, so the order
 * of scale changes, frames and collecting is part of several tests. HoledField is the common scene
 * of the last four.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/content/TemplateLoader.h"
#include "platform/draw/Figure.h"
#include "platform/draw/FigurePose.h"
#include "platform/draw/HoledSurface.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/RegisterRenderComponents.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneLook.h"
#include "tests/common/MeshCoverage.h"
#include "tests/common/SceneFixture.h"

namespace {

using namespace Engine;

// The w of 1 makes the matrix's translation count; a direction would need 0.
Vec3 Apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

class DrawComponents : public Testing::SceneFixture {
protected:
    // JSON names components by type, so the types have to be registered before the first Load. The
    // constructor runs for each test, so registering them again in the same process has to work.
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

    // Goes the way real content goes: parse, build a template, instantiate its root. The template
    // result is local to this call; what is returned is the instance in the scene, so a test can
    // change it and see the effect in the next Collect.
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
    // The second byte of #7BC96F is C9, and a colour channel is that byte divided by 255.
    EXPECT_NEAR(renderer.color.g, 0xC9 / 255.0f, 1e-6f);
    EXPECT_EQ(renderer.depth, 0.5f);

    const DrawList list = Collect();
    ASSERT_EQ(list.Opaque(Primitive::Box).size(), 1u);
    const DrawInstance& drawn = list.Opaque(Primitive::Box)[0];
    // The corner (0.5, 0.5, 0.5) times the size gives (1, 0.5, 1), the offset lifts it to (1, 1.5,
    // 1), and the position adds 5 to x. Were the offset scaled as well, a size other than 1 in y
    // would move the box.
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
    // Plain and Striped are told apart by their place in the list, so this relies on children
    // being collected in the order of the JSON.
    const DrawInstance& plain = list.Opaque(Primitive::Plane)[0];
    const DrawInstance& striped = list.Opaque(Primitive::Plane)[1];
    EXPECT_EQ(plain.pattern.w, static_cast<float>(Pattern::None));
    // The pattern travels in one vector: its kind as a float in w and the pattern's own colour in
    // the first three parts.
    EXPECT_EQ(striped.pattern.w, static_cast<float>(Pattern::Stripes));
    EXPECT_NEAR(striped.pattern.g, 0x66 / 255.0f, 1e-6f);
    EXPECT_EQ(striped.patternScale, 3.0f);
    // The collider's shape is no fixed primitive, so it arrives as a mesh with its instance. The
    // pattern has to be passed on that way too.
    ASSERT_EQ(list.OpaqueMeshes().size(), 1u);
    EXPECT_EQ(list.OpaqueMeshes()[0].instance.pattern.w, static_cast<float>(Pattern::Noise));
    EXPECT_EQ(list.OpaqueMeshes()[0].instance.patternScale, 0.5f);
}

// A wrong pattern name makes the whole load fail, unlike a wrong mesh name, which loads, logs an
// error and draws nothing.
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
    // The content gives [0, 2, 0]. Lighting() must divide by the length, as a longer direction
    // would make the light brighter in a dot product.
    EXPECT_EQ(lighting.lightDirection, Vec3(0.0f, 1.0f, 0.0f)) << "made of unit length";
    EXPECT_NEAR(lighting.lightColor.g, 0xF0 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.ambientSky.b, 0xA0 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.ambientGround.r, 0x40 / 255.0f, 1e-6f);
    EXPECT_NEAR(lighting.fogColor.g, 0xC8 / 255.0f, 1e-6f);
    EXPECT_EQ(lighting.fogStart, 12.0f);
    EXPECT_EQ(lighting.fogEnd, 60.0f);
    // An inactive look no longer counts for its scene, even though the object still exists.
    world.SetActive(false);
    EXPECT_EQ(SceneLook::ActiveOf(scene.Context()), nullptr);
}

TEST_F(DrawComponents, SceneLookDefaultsFadeIntoTheHorizonAndLightTheGroundAsThePlainLook) {
    const SceneLook& look = *Load(R"({ "name": "Look", "components": [ { "type": "SceneLook" } ] })").GetComponent<SceneLook>();
    EXPECT_NE(look.skyTop, look.skyHorizon);
    EXPECT_LT(look.fogStart, look.fogEnd);
    // The second variable is a default-made SceneLighting, the look without any component, against
    // which the light direction and the ground's ambient are compared.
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
    // No fogColor is given, so the green of the fog is the A0 of the horizon #F0A060. The object
    // loaded next sets its own fog and must keep 80.
    EXPECT_NEAR(look.Lighting().fogColor.g, 0xA0 / 255.0f, 1e-6f);
    const SceneLook& own = *Load(R"({ "name": "Haze", "components": [
        { "type": "SceneLook", "skyHorizon": "#F0A060", "fogColor": "#808080" } ] })").GetComponent<SceneLook>();
    EXPECT_NEAR(own.Lighting().fogColor.g, 0x80 / 255.0f, 1e-6f);
}

TEST_F(DrawComponents, SceneLookRefusesALightWithoutDirection) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({ "name": "Look", "components": [ { "type": "SceneLook", "lightDirection": [0, 0, 0] } ] })"), "Thing",
        "objects/thing.json");
    // A zero vector can't be brought to unit length, so the load is refused before any Lighting()
    // call could divide by zero.
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("direction"), std::string::npos) << loaded.ErrorText();
}

TEST_F(DrawComponents, UnknownMeshIsReportedAndDrawsNothing) {
    Load(R"({ "name": "Odd", "components": [ { "type": "MeshRenderer", "mesh": "Teapot" } ] })");
    // Counted before the first Collect, so the report comes when the object is made and not when
    // it is drawn.
    EXPECT_EQ(log.Count(LogLevel::Error, "unknown mesh 'Teapot'"), 1);
    EXPECT_EQ(Collect().Count(), 0u);
}

TEST_F(DrawComponents, SeeThroughColoursAreDrawnLastAndClearOnesNotAtAll) {
    Load(R"({ "name": "Marks", "children": [
        { "name": "Glass", "components": [ { "type": "MeshRenderer", "mesh": "Ring", "color": "#FFFFFF80" } ] },
        { "name": "Hidden", "components": [ { "type": "MeshRenderer", "mesh": "Disc", "color": [1, 1, 1, 0] } ] } ] })");
    const DrawList list = Collect();
    // Alpha 80 puts the ring among the see-through items. Alpha 0 keeps the disc out of the list
    // altogether, hence a total of 1.
    ASSERT_EQ(list.Transparent().size(), 1u);
    EXPECT_EQ(list.Transparent()[0].primitive, Primitive::Ring);
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(DrawComponents, ColliderMeshWithoutMeshColliderIsReported) {
    Load(R"({ "name": "Ground", "components": [ { "type": "MeshRenderer", "mesh": "Collider" } ] })");
    EXPECT_EQ(Collect().Count(), 0u);
    // Collecting a second time is deliberate: the error below must still be counted once, or a
    // faulty object would fill the log frame by frame.
    EXPECT_EQ(Collect().Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no MeshCollider"), 1) << "reported once";
}

TEST_F(DrawComponents, ColliderMeshFollowsTheCollidersMeshAndStandsInWithTheOutline) {
    SceneObject& ground = Load(R"({ "name": "Ground", "components": [
        { "type": "PolygonCollider2D", "plane": 1, "paths": [ [ [-6, -6], [6, -6], [6, 34], [-6, 34] ] ] },
        { "type": "MeshCollider" },
        { "type": "MeshRenderer", "mesh": "Collider", "color": "#7BC96F", "depth": 3 } ] })");
    MeshRenderer& renderer = *ground.GetComponent<MeshRenderer>();
    // The MeshCollider has no mesh yet, so the geometry is built from the polygon's outline. The
    // result is kept to compare it with the later ones.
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

    // The polygon is unchanged, so this mesh has the same shape as the last. New geometry is
    // expected all the same, which shows that the stored result is tied to the mesh object and not
    // to its contents.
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
    // Capsules and spheres together make up the whole figure. The shadow is see-through and is
    // counted apart from them.
    EXPECT_EQ(list.Opaque(Primitive::Capsule).size() + list.Opaque(Primitive::Sphere).size(), FigurePartCount);
    ASSERT_EQ(list.Transparent().size(), 1u);
    EXPECT_EQ(list.Transparent()[0].primitive, Primitive::Shadow);
    const Vec3 shadow = Apply(list.Transparent()[0].instance.model, Vec3(0.0f));
    EXPECT_NEAR(shadow.x, 1.0f, 1e-5f);
    EXPECT_NEAR(shadow.z, 20.0f, 1e-5f);

    // Copied by value, because the list it comes from is replaced below.
    const Mat4 running = list.Opaque(Primitive::Capsule)[2].model;
    runner.GetComponent<Animator>()->SetTrigger("Falling");
    runner.GetTransform().SetPosition({1.0f, -2.0f, 20.0f});
    Frames(10);
    list = Collect();
    EXPECT_NE(list.Opaque(Primitive::Capsule)[2].model, running) << "the pose follows the state";
    // The feet are at y = -2 by now, and a shadow left at ground level would float above the
    // figure.
    EXPECT_TRUE(list.Transparent().empty()) << "no shadow once below the ground";
}

TEST_F(DrawComponents, FigureSpinTurnsOnlyTheDrawingAboutItsMiddle) {
    SceneObject& runner = Load(R"({ "name": "Runner", "position": [3, 0, 10], "components": [
        { "type": "Figure", "height": 2 } ] })");
    Figure& figure = *runner.GetComponent<Figure>();
    // Gathers the middle of each part, capsules first and then spheres. The fixed order lets entry
    // i of two calls stand for the same part.
    const auto centres = [&] {
        std::vector<Vec3> found;
        const DrawList list = Collect();
        for (Primitive primitive : {Primitive::Capsule, Primitive::Sphere}) {
            for (const DrawInstance& part : list.Opaque(primitive)) found.push_back(Apply(part.model, Vec3(0.0f)));
        }
        return found;
    };
    const std::vector<Vec3> upright = centres();
    // Head over heels about the level x axis through the middle, 1 unit up.
    figure.spin = AngleAxis(180.0f, Vec3(1.0f, 0.0f, 0.0f));
    const std::vector<Vec3> turned = centres();
    ASSERT_EQ(turned.size(), upright.size());
    for (std::size_t i = 0; i < upright.size(); ++i) {
        // Half a turn about the line y = 1, z = 10 leaves x alone and turns y into 2 - y and z
        // into 20 - z. A part at (3, 1.8, 10) has to end up at (3, 0.2, 10).
        const Vec3 mirrored(upright[i].x, 2.0f - upright[i].y, 20.0f - upright[i].z);
        EXPECT_NEAR(glm::distance(turned[i], mirrored), 0.0f, 1e-4f) << "part " << i;
    }
    // The spin belongs to the drawing alone, so code that reads the object's transform sees no
    // turn.
    EXPECT_EQ(runner.GetTransform().Rotation(), IdentityQuat()) << "the object is not turned";
}

TEST_F(DrawComponents, ParticleBurstThrownOnceEndsAndRemovesItsObjectOnlyWhenAsked) {
    SceneObject& kept = Load(R"({ "name": "Pop", "position": [1, 0, 4], "components": [
        { "type": "ParticleBurst", "count": 12, "lifetime": 0.5, "loop": false, "pieceSize": [0.3, 0.3, 0.3] } ] })");
    Load(R"({ "name": "Impact", "components": [
        { "type": "ParticleBurst", "count": 12, "lifetime": 0.5, "loop": false, "pieceSize": [0.3, 0.3, 0.3],
          "destroyWhenDone": true } ] })");
    const ParticleBurst& burst = *kept.GetComponent<ParticleBurst>();
    ASSERT_EQ(burst.Particles().size(), 12u);
    const DrawList list = Collect();
    // Twelve pieces from each of the two bursts, since both objects are still there.
    ASSERT_EQ(list.Opaque(Primitive::Box).size(), 24u);
    for (const DrawInstance& piece : list.Opaque(Primitive::Box)) {
        // The length of the model's first column is the piece's size along its own x, however it
        // is turned. The accepted sizes run from 0.6 of the given 0.3 up to all of it, that is
        // 0.18 to 0.3.
        const float across = glm::length(Vec3(piece.model[0]));
        EXPECT_GE(across, 0.3f * 0.6f - 1e-5f);
        EXPECT_LE(across, 0.3f + 1e-5f);
    }
    // These frames have to end within the lifetime of 0.5 s, and the 20 after them have to reach
    // past it, or the two checks on the pieces would say nothing.
    Frames(15);
    EXPECT_GT(burst.Particles().size(), 0u);
    // No piece lives past its lifetime, and none is thrown again.
    Frames(20);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_EQ(Collect().Count(), 0u);
    // Kept has no destroyWhenDone, so its object stays, active but with nothing to draw, while
    // Impact is removed.
    EXPECT_TRUE(kept.ActiveInHierarchy());
    EXPECT_EQ(scene.Find("Impact"), nullptr) << "the burst asked to go is gone";
}

TEST_F(DrawComponents, FigureShadowFadesAndShrinksAsItRises) {
    SceneObject& runner = Load(R"({ "name": "Runner", "position": [0, 0, 5], "components": [ { "type": "Figure", "height": 1 } ] })");
    // Starting values that the first round can beat: a shadow opacity below 1 and any ordinary
    // size. After that each height is compared with the one before it.
    float lastOpacity = 1.0f, lastSize = 1e9f;
    for (const float height : {0.0f, 0.3f, 0.8f}) {
        SCOPED_TRACE("feet at " + std::to_string(height));
        runner.GetTransform().SetPosition({0.0f, height, 5.0f});
        const DrawList list = Collect();
        ASSERT_EQ(list.Transparent().size(), 1u);
        const DrawInstance& shadow = list.Transparent()[0].instance;
        // The shadow's height is 0.012 whether the feet are at 0, 0.3 or 0.8, so it does not rise
        // with the figure.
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
    // Counts the figure's parts drawn at one level of detail. The list keeps each primitive apart
    // by detail, so a part at another level is not counted here.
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
        // When body and limbs share a level, all parts are in one group. Otherwise the group of
        // the body holds two, body and head, and the rest are in the other. At distance 5 the
        // figure is 1000 / 5 = 200 pixels high, and the two groups differ.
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
    // The two parts that are missing are the eyes, which leaves a single sphere in the figure.
    EXPECT_EQ(parts(far, Detail::Lowest), FigurePartCount - 2);
    EXPECT_EQ(far.Opaque(Primitive::Sphere, Detail::Lowest).size(), 1u);
}

TEST_F(DrawComponents, ParticleBurstThrowsConfettiWhileActive) {
    SceneObject& effect = Load(R"({ "name": "Victory", "active": false, "position": [0, 2, 6], "components": [
        { "type": "ParticleBurst", "colors": ["#FFD23F", "#4FC3F7"], "count": 30, "speed": 5 } ] })");
    const ParticleBurst& burst = *effect.GetComponent<ParticleBurst>();
    EXPECT_EQ(burst.lifetime, 1.5f);
    EXPECT_EQ(burst.gravity, 9.0f);
    // Loaded inactive, the burst has thrown nothing yet; its pieces are made when the object is
    // switched on.
    EXPECT_EQ(Collect().Count(), 0u);

    effect.SetActive(true);
    ASSERT_EQ(burst.Particles().size(), 30u);
    float rising = 0.0f;
    for (const auto& p : burst.Particles()) {
        EXPECT_EQ(p.position, Vec3(0.0f, 2.0f, 6.0f));
        // Summed over all pieces, as single ones may fly at any angle. The check is on the burst
        // as a whole, which must go up.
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
    // The mean distance of the 30 pieces from where they started, so they must really have moved
    // and not just changed speed.
    EXPECT_GT(spread / 30.0f, 0.5f);
    const DrawList list = Collect();
    ASSERT_EQ(list.Opaque(Primitive::Box).size(), 30u);
    // Piece 1 takes the second colour, #4FC3F7, whose blue is F7. The first colour has 3F there,
    // so the two can't be mixed up.
    EXPECT_NEAR(list.Opaque(Primitive::Box)[1].color.b, 0xF7 / 255.0f, 1e-6f) << "colours are used in turn";

    effect.SetActive(false);
    // Switching off drops the pieces at once instead of leaving them to hang in the air until the
    // object is shown again.
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_EQ(Collect().Count(), 0u);
}

TEST_F(DrawComponents, ParticleBurstKeepsGoingPastItsLifetime) {
    SceneObject& effect = Load(R"({ "name": "Victory", "components": [
        { "type": "ParticleBurst", "count": 10, "lifetime": 0.2 } ] })");
    Frames(120);
    const ParticleBurst& burst = *effect.GetComponent<ParticleBurst>();
    EXPECT_EQ(burst.Particles().size(), 10u);
    // With the default of looping, the number of pieces stays at 10 although many lifetimes of 0.2
    // s have to pass. Each piece that reaches its end must be thrown anew in time, so none is
    // found at or past its life.
    for (const auto& p : burst.Particles()) EXPECT_LT(p.age, p.life);
}

}  // namespace

namespace {

// A field with a band over it and a hole of outline scale 0.65 x `scale` at
// (x, z): the ground and the band are cut wherever an opening is.
constexpr const char* HoledField = R"({ "name": "Field", "children": [
    { "name": "Outline", "components": [ { "type": "PolygonCollider2D", "paths": [[[1, 0], [0, 1], [-1, 0], [0, -1]]] } ] },
    { "name": "Ground", "components": [
        { "type": "PolygonCollider2D", "plane": 1, "paths": [[[-6, -6], [6, -6], [6, 34], [-6, 34]]] },
        { "type": "HoledSurface", "color": "#7BC96F" } ] },
    { "name": "Band", "position": [0, 0.5, 4], "components": [
        { "type": "HoledSurface", "color": "#FF6B6B55", "size": [12, 8], "offset": [0, -0.47, 0] } ] },
    { "name": "Hole", "position": [0, -3.12, 4], "scale": [2, 1.5, 2], "components": [
        { "type": "GroundOpening", "outline": "Field/Outline" } ] },
    { "name": "Other", "position": [0.8, -3.12, 4], "scale": [2, 1.5, 2], "components": [
        { "type": "GroundOpening", "outline": "Field/Outline" } ] } ] })";

}  // namespace

TEST_F(DrawComponents, EveryGroundLayerIsCutWhereverAnOpeningIs) {
    SceneObject& field = Load(HoledField);
    struct Point {
        Vec2 at;
        bool open;
    };
    // Opening "Hole": |x| + |z - 4| < 1.3; "Other" the same around x = 0.8. Where they
    // overlap the ground must be open as well, not filled back in.
    const Point points[] = {{{0.0f, 4.0f}, true},  {{-1.0f, 4.0f}, true}, {{2.0f, 4.0f}, true},
                            {{0.4f, 4.0f}, true},  {{0.0f, 2.0f}, false}, {{-2.0f, 4.0f}, false},
                            {{3.0f, 3.0f}, false}, {{0.4f, 5.2f}, false}};
    for (const char* layer : {"Ground", "Band"}) {
        SCOPED_TRACE(layer);
        HoledSurface& surface = *field.GetTransform().Find(layer)->Object().GetComponent<HoledSurface>();
        const std::shared_ptr<const MeshData> mesh = surface.Surface();
        ASSERT_TRUE(mesh);
        // Surface() gives the mesh without the component's offset, so the test adds it. For the
        // band this means 0.5 - 0.47, just above the ground.
        const Mat4 model = glm::translate(surface.GetTransform().LocalToWorldMatrix(), surface.offset);
        // A point must be covered exactly when it is not open. At (0.4, 4) both openings apply,
        // each with 0.4 < 1.3. At (2, 4) just Other does, with 1.2. At (0.4, 5.2) the sum is 0.4 +
        // 1.2 = 1.6 for both, so the ground is whole there.
        for (const Point& p : points) EXPECT_EQ(Testing::MeshCovers(*mesh, model, p.at), !p.open) << p.at.x << ", " << p.at.y;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    field.GetTransform().Find("Other")->Object().SetActive(false);
    // A width of zero is how a hole is closed while its object stays active. It must cut nothing
    // and not leave a degenerate path in the ground.
    field.GetTransform().Find("Hole")->SetLocalScale({0.0f, 1.5f, 0.0f});
    // The surfaces take up the changed openings as a frame passes.
    Frame();
    HoledSurface& ground = *field.GetTransform().Find("Ground")->Object().GetComponent<HoledSurface>();
    EXPECT_TRUE(Testing::MeshCovers(*ground.Surface(), Mat4(1.0f), {0.0f, 4.0f})) << "a closed hole leaves the ground whole";
}

TEST_F(DrawComponents, NoShadowFallsOnAnOpening) {
    SceneObject& field = Load(HoledField);
    // A figure's shadow on open ground, standing: the opacity the cases are shares of.
    constexpr float FullShadowOpacity = 0.34f;
    // Other reaches from x = -0.5 to 2.1 at this z and would cover the place of the third case, so
    // just Hole is left.
    field.GetTransform().Find("Other")->Object().SetActive(false);
    SceneObject& runner = Load(R"({ "name": "Runner", "components": [ { "type": "Figure", "height": 1.6 } ] })");
    // Shadow radius 0.31 x 1.6 = 0.496; the opening's edge is 1.3 from its middle along x.
    struct Case {
        float x;
        float least, most;  // the shadow's opacity as a share of a full one
    };
    // At 1.2 the figure's middle is inside the edge at 1.3 and the shadow is gone. At 1.55 it is
    // 0.25 beyond the edge, less than the radius of 0.496, so part of the shadow would lie over
    // the opening and it is weakened. At 4 the edge is far away and it is full.
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{1.2f, 0.0f, 0.0f}, Case{1.55f, 0.3f, 0.7f}, Case{4.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.x);
        runner.GetTransform().SetPosition({c.x, 0.0f, 4.0f});
        // Stays 0 when the list holds no shadow, so a shadow left out and one of no opacity count
        // the same.
        float opacity = 0.0f;
        const DrawList list = Collect();
        for (const DrawItem& item : list.Transparent()) {
            // The see-through items include the band, which is drawn as a mesh; the test for no
            // mesh keeps it out.
            if (!item.mesh && item.primitive == Primitive::Shadow) opacity = item.instance.color.a / FullShadowOpacity;
        }
        EXPECT_GE(opacity, c.least - 1e-4f);
        EXPECT_LE(opacity, c.most + 1e-4f);
    }
}

TEST_F(DrawComponents, SpreadRimCracksKeepTheirMeshWhileTheyFade) {
    SceneObject& field = Load(HoledField);
    field.GetTransform().Find("Other")->Object().SetActive(false);
    SceneObject& hole = field.GetTransform().Find("Hole")->Object();
    // The cracks of the list (dark see-through meshes), kept alive by the copy returned.
    auto cracks = [this] {
        const DrawList list = Collect();
        for (const DrawItem& item : list.Transparent()) {
            // The band is a see-through mesh as well, but its red is FF. A red below 0.3 is what
            // singles out the cracks.
            if (item.mesh && item.instance.color.r < 0.3f) return std::pair(item.mesh, item.instance.color.a);
        }
        return std::pair(std::shared_ptr<const MeshData>(), 0.0f);
    };
    hole.GetTransform().SetLocalScale({0.0f, 1.5f, 0.0f});
    // This frame lets the opening be seen at size zero. Without it the change to full size below
    // would not look like growth and no cracks would start.
    Frame();
    hole.GetTransform().SetLocalScale({2.0f, 1.5f, 2.0f});
    Frame();
    Frames(30);  // spread (a fifth of the default 0.9 s) and fading (from its half)
    // Both checks need the cracks spread yet still visible, so the 30 frames have to end after
    // 0.45 s, half of 0.9, and before 0.9 s. The pointer is held over the next frame, so an equal
    // address there means the same mesh and not a new one in reused memory.
    const auto [fading, opacity] = cracks();
    ASSERT_NE(fading, nullptr);
    Frame();
    const auto [later, laterOpacity] = cracks();
    EXPECT_EQ(later, fading) << "spread, the same mesh is drawn again, not built and sent anew";
    EXPECT_LT(laterOpacity, opacity) << "fading all the same";
}

TEST_F(DrawComponents, TheRimCracksWhenAnOpeningGrowsNotWhenItIsShownAtItsSize) {
    SceneObject& field = Load(HoledField);
    field.GetTransform().Find("Other")->Object().SetActive(false);
    SceneObject& hole = field.GetTransform().Find("Hole")->Object();
    auto cracks = [this] {
        const DrawList list = Collect();
        return std::count_if(list.Transparent().begin(), list.Transparent().end(),
                             [](const DrawItem& item) { return item.mesh != nullptr && item.instance.color.r < 0.3f; });
    };
    Frames(2);
    // The hole went from not being there to its full size, which is an appearance and not growth,
    // so the rim stays whole.
    EXPECT_EQ(cracks(), 0) << "shown at its size";

    hole.GetTransform().SetLocalScale({0.0f, 1.5f, 0.0f});
    Frame();
    // Ten steps of 0.2 bring the scale from 0 to 2, with a frame after each so that the growth is
    // seen step by step.
    for (int i = 1; i <= 10; ++i) {
        hole.GetTransform().SetLocalScale({0.2f * static_cast<float>(i), 1.5f, 0.2f * static_cast<float>(i)});
        Frame();
    }
    // One crack mesh after ten steps of growth: going on growing must not add a further one each
    // time.
    EXPECT_EQ(cracks(), 1) << "opening from nothing";
    Frames(60);  // past the default 0.9 s
    EXPECT_EQ(cracks(), 0) << "the cracks fade away";

    // Hiding and showing must not be taken for closing and opening. The frame between the two
    // makes sure the hole is really seen as gone before it returns at its old size.
    hole.SetActive(false);
    Frame();
    hole.SetActive(true);
    Frame();
    EXPECT_EQ(cracks(), 0) << "shown again at its size";
}
