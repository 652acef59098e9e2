/*
 * Checks how ResolutionResolver chooses one of four records by the screen's height-to-width ratio
 * and applies it to the object's transform. Elements are built from JSON on a screen of a given
 * size, and creating an active one applies its record and keeps it as the current one. In a
 * record, zero means "leave as laid out". Further tests deal with timing: one application per
 * resolver, a class forced before the object awakes, other components that read the layout in
 * Awake, and a DeviceManager created later in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/services/DeviceManager.h"
#include "framework/ui/ResolutionResolver.h"
#include "framework/ui/StandardUiComponents.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/ResolutionFixture.h"

using namespace Engine;
using Quorvel::Standard::ResolutionInfo;
using Quorvel::Standard::ResolutionResolver;
using Quorvel::Standard::ScreenClass;

namespace {

// A 200 x 100 element at (30, 40) whose scale tells which class's record was applied.
constexpr const char* ScaledByClass = R"({
  "name": "Badge",
  "components": [
    { "type": "RectTransform", "anchoredPosition": [30, 40], "sizeDelta": [200, 100] },
    { "type": "ResolutionResolver", "standard": { "Scale": 1.5 }, "galaxy": { "Scale": 2 },
      "galaxyTab": { "Scale": 3 }, "ipad": { "Scale": 4 } }
  ]
})";

// A screen size and the scale of the record it should select. The four records differ in scale, so
// the scale alone tells which one was applied.
struct RatioCase {
    std::string name;
    int width;
    int height;
    float scale;  // 0: no record applied
};

class ResolutionResolverClass : public Testing::ResolutionFixture, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(ResolutionResolverClass, TheFirstClassThatHoldsPicksTheRecord) {
    const RatioCase& c = GetParam();
    screen.SetSize(c.width, c.height);
    SceneObject& badge = Create(ScaledByClass);
    const ResolutionResolver& resolver = *badge.GetComponent<ResolutionResolver>();
    // With no class there is no record to read, so this branch ends the test before the optional
    // is dereferenced below.
    if (c.scale == 0.0f) {
        EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(1.0f));
        EXPECT_FALSE(resolver.CurResolutionInfo().has_value());
        return;
    }
    EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(c.scale));
    // Must be an assertion that stops the test, since the next line reads through the optional.
    ASSERT_TRUE(resolver.CurResolutionInfo().has_value());
    EXPECT_EQ(resolver.CurResolutionInfo()->Scale, c.scale);
}

// The ratio is height divided by width, and the lower limits are inclusive: 1900 / 1000 = 1.9 is
// already Galaxy, 1.7 is standard, 1.45 is Galaxy tab, and 1.44 falls to iPad. Among the real
// formats, 1920 / 1200 = 1.6 is a Galaxy tab and 2048 / 1536 = 1.33 an iPad. A width of 0 selects
// nothing.
INSTANTIATE_TEST_SUITE_P(Ratios, ResolutionResolverClass,
                         ::testing::Values(RatioCase{"Exactly1_7IsStandard", 1000, 1700, 1.5f},
                                           RatioCase{"Exactly1_9IsGalaxy", 1000, 1900, 2.0f},
                                           RatioCase{"Exactly1_45IsGalaxyTab", 1000, 1450, 3.0f},
                                           RatioCase{"Ratio1_44IsIpad", 1000, 1440, 4.0f},
                                           RatioCase{"SixteenByNineIsStandard", 1080, 1920, 1.5f},
                                           RatioCase{"NineteenAndAHalfByNineIsGalaxy", 1080, 2340, 2.0f},
                                           RatioCase{"FourByThreeIsIpad", 1536, 2048, 4.0f},
                                           RatioCase{"SixteenByTenIsGalaxyTab", 1200, 1920, 3.0f},
                                           RatioCase{"ASizelessScreenAppliesNothing", 0, 1280, 0.0f}),
                         Testing::CaseName{});

using ResolutionResolverTest = Testing::ResolutionFixture;

TEST_F(ResolutionResolverTest, ZeroSettingsKeepTheLayoutAndAnInsetOverridesTheSizeAlongItsAxis) {
    // Stretched horizontally over the 720-wide canvas with insets 10 and 15.
    SceneObject& bar = Create(R"({
      "name": "Bar",
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-2.5, 300],
          "sizeDelta": [-25, 80] },
        { "type": "ResolutionResolver", "standard": { "Pos": [0, 120], "Size": [0, 60], "OffsetHorizontal": [20, 0] } }
      ]
    })");
    // The left inset goes from 10 to 20 while the right one stays at 15, so the centre shifts in x
    // from -2.5 to 2.5; that is why y alone is compared for the position. Vertically, a height of
    // 60 about y 120 puts the bottom edge at 120 - 30 = 90.
    const RectTransform& rect = *bar.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 60.0f) << "the height is replaced";
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 20.0f) << "only the left edge moves";
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -15.0f) << "the right edge keeps its inset";
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 120.0f) << "y moves to 120";
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 90.0f) << "the height sits about the new y";
    EXPECT_EQ(bar.GetTransform().LocalScale(), Vec3(1.0f)) << "a scale of 0 leaves the scale";
}

TEST_F(ResolutionResolverTest, EachInsetMovesItsOwnEdge) {
    // Stretched over the whole canvas; four distinct insets, so any edge taking another's value shows.
    SceneObject& panel = Create(R"({
      "name": "Panel",
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "ResolutionResolver",
          "standard": { "OffsetHorizontal": [10, 30], "OffsetVertical": [40, 70] } }
      ]
    })");
    // The pairs run left then right, and top then bottom. Insets are given as positive distances
    // inward, so the right and top ones appear negated in OffsetMax.
    const RectTransform& rect = *panel.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 10.0f) << "left: OffsetHorizontal.x";
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -30.0f) << "right: OffsetHorizontal.y";
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -40.0f) << "top: OffsetVertical.x";
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 70.0f) << "bottom: OffsetVertical.y";
}

TEST_F(ResolutionResolverTest, PosKeepsTheLaidOutXWhenItsXIsZero) {
    SceneObject& badge = Create(R"({
      "name": "Badge",
      "components": [
        { "type": "RectTransform", "anchoredPosition": [30, 40], "sizeDelta": [200, 100] },
        { "type": "ResolutionResolver", "standard": { "Pos": [0, 120] } }
      ]
    })");
    // Zero is decided per coordinate: x keeps its 30 while y takes 120. Pos therefore cannot ask
    // for an x of exactly 0.
    EXPECT_EQ(badge.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(30, 120));
    EXPECT_EQ(badge.GetComponent<RectTransform>()->SizeDelta(), Vec2(200, 100));
}

TEST_F(ResolutionResolverTest, InitAppliesOnceOnly) {
    SceneObject& badge = Create(ScaledByClass);
    ResolutionResolver& resolver = *badge.GetComponent<ResolutionResolver>();
    // The scale is changed by hand after creation applied 1.5. Were either Init call to apply a
    // record again, it would become 1.5 or 4.
    badge.GetTransform().SetLocalScale(Vec3(0.5f));
    resolver.Init();
    resolver.Init(ScreenClass::Ipad);
    EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(0.5f));
    // The forced class is ignored altogether here: the current record is still the standard one,
    // not the iPad's.
    EXPECT_EQ(resolver.CurResolutionInfo()->Scale, 1.5f);
}

TEST_F(ResolutionResolverTest, AForcedClassAppliesInPlaceOfTheDevicesBeforeTheObjectAwakes) {
    // Makes sure the forced class differs from the device's own; otherwise the scale below could
    // not tell them apart. It also means the device's class has been queried before Init is
    // called.
    ASSERT_EQ(Quorvel::Standard::DeviceScreenClass(), ScreenClass::Standard);
    Json described = Json::parse(ScaledByClass);
    described["active"] = false;
    SceneObject& badge = Create(described.dump());
    ResolutionResolver& resolver = *badge.GetComponent<ResolutionResolver>();
    // Has to come before activation, as the first application is the one that counts. Afterwards
    // awaking must leave the scale at 3 and not bring in the standard 1.5.
    resolver.Init(ScreenClass::GalaxyTab);
    badge.SetActive(true);
    EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(3.0f));
    EXPECT_EQ(resolver.CurResolutionInfo()->Scale, 3.0f);
}

TEST_F(ResolutionResolverTest, WithoutARectangleThePositionIsLocalAndSizeAndInsetsAreSkippedWithAWarning) {
    const std::string json = R"({"name":"Marker","position":[5,6,7],"components":[{"type":"ResolutionResolver",
      "standard":{"Pos":[50,0],"Scale":2,"Size":[10,10],"OffsetVertical":[4,0]}}]})";
    Result<TemplateRef> loaded = LoadTemplate(Json::parse(json), "Marker", "marker.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    // The copy is made outside the canvas with a plain transform. Position and scale can still be
    // applied to it, whereas size and insets need a rectangle; the two skipped settings share a
    // single warning.
    SceneObject& copy = scene.Instantiate(*loaded.Value()->Root());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vec3(50, 6, 0)) << "x replaced, y kept, z 0";
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning, "its size and inset settings are skipped"), 1);
}

TEST_F(ResolutionResolverTest, SetPosWritesTheAnchoredPositionOrTheLocalPosition) {
    SceneObject& badge = Create(ScaledByClass);
    // On a rectangle the z of 9 has no place in the anchored position, so x and y are compared.
    // The plain object below has no rectangle and takes all three coordinates as its local
    // position.
    badge.GetComponent<ResolutionResolver>()->SetPos(Vec3(7, 8, 9));
    EXPECT_EQ(badge.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(7, 8));
    SceneObject& plain = scene.CreateObject("Plain");
    plain.AddComponent<ResolutionResolver>()->SetPos(Vec3(7, 8, 9));
    EXPECT_EQ(plain.GetTransform().LocalPosition(), Vec3(7, 8, 9));
}

// Takes its object's scale as its start in Awake, as the UI animations do.
class ScaleCapture : public Component {
public:
    // The name under which the JSON description asks for this component.
    static constexpr std::string_view TypeName = "TestScaleCapture";
    void Awake() override { captured = GetTransform().LocalScale(); }
    // Starts at 0, which neither an unadapted scale of 1 nor the adapted 1.5 can be mistaken for,
    // so an Awake that did not run would show.
    Vec3 captured{0.0f};
};

TEST_F(ResolutionResolverTest, AComponentListedBeforeTheResolverCapturesTheAdaptedLayout) {
    // The type must be registered before the JSON that names it is loaded.
    RegisterComponent<ScaleCapture>();
    SceneObject& badge = Create(R"({
      "name": "Badge",
      "components": [
        { "type": "RectTransform" },
        { "type": "TestScaleCapture" },
        { "type": "ResolutionResolver", "standard": { "Scale": 1.5 } }
      ]
    })");
    // The capture is listed ahead of the resolver, so it reads 1.5 only if the record is applied
    // before the object's components awake. Adapting in the resolver's own turn would leave 1
    // here, and an animation would start from the wrong scale.
    EXPECT_EQ(badge.GetComponent<ScaleCapture>()->captured, Vec3(1.5f));
}

TEST_F(ResolutionResolverTest, AResolverCreatedBeforeTheDeviceManagerAppliesTheClassTheManagerMeasures) {
    screen.SetSize(1536, 2048);
    Result<TemplateRef> loaded = LoadTemplate(Json::parse(R"({"objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Badge", "components": [ { "type": "RectTransform" },
          { "type": "ResolutionResolver", "standard": { "Scale": 1.5 }, "ipad": { "Scale": 4 } } ] } ] },
      { "name": "Device", "components": [ { "type": "DeviceManager" } ] }
    ]})"), "Scene", "scene.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    // The badge comes before the device object in the scene, so the resolver exists before the
    // manager does. The screen's ratio of 1.33 must still lead it to the iPad record with scale 4,
    // not the standard one with 1.5.
    scene.LoadScene(loaded.Value());
    const ResolutionResolver* resolver = scene.FindObjectOfType<ResolutionResolver>();
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(resolver->GetTransform().LocalScale(), Vec3(4.0f));
    EXPECT_TRUE(Quorvel::Standard::DeviceManager::IpadScreen());
}

}  // namespace
