/*
 * Checks how RectByResolution adapts an element's position, size, edges and scale to the class of
 * the screen. The tests set the screen size, build an element from JSON and read its rectangle
 * afterwards, since creating an active element already applies its group. The remaining tests
 * cover the rule that a group is applied a single time, a class forced through Init before the
 * object awakes, and an object that has no rectangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/RectByResolution.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/ResolutionFixture.h"

using namespace Engine;
using Quorvel::Standard::RectByResolution;
using Quorvel::Standard::ScreenClass;

namespace {

// A 200 x 100 element at (30, 40); each class's group moves, sizes and insets it differently.
constexpr const char* Grouped = R"({
  "name": "Card",
  "components": [
    { "type": "RectTransform", "anchoredPosition": [30, 40], "sizeDelta": [200, 100] },
    { "type": "RectByResolution",
      "posStandard": [0, 120], "scaleStandard": 1.5,
      "sizeGalaxy": [0, 300],
      "offsetHorizontalGalaxyTab": [20, 0], "offsetVerticalGalaxyTab": [0, 5],
      "posIpad": [-60, 0], "sizeIpad": [400, 0], "scaleIpad": 0.8 }
  ]
})";

// Expected layout per screen size. A zero coordinate in a group keeps the laid-out value, so
// posStandard [0, 120] gives (30, 120). For the Galaxy tab the edges 20 to 130 and 5 to 90 give a
// size of 110 x 85 about the centre (75, 47.5). A width and height of 0 yield no class, and the
// layout stays as described.
struct GroupCase {
    std::string name;
    int width;
    int height;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    float scale;
};

class RectByResolutionGroup : public Testing::ResolutionFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(RectByResolutionGroup, TheGroupOfTheScreenClassIsApplied) {
    const GroupCase& c = GetParam();
    // The size must be set before the card is created, because creation picks the class and
    // applies the group.
    screen.SetSize(c.width, c.height);
    const SceneObject& card = Create(Grouped);
    const RectTransform& rect = *card.GetComponent<RectTransform>();
    EXPECT_NEAR(rect.AnchoredPosition().x, c.anchoredPosition.x, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, c.anchoredPosition.y, 1e-4f);
    EXPECT_NEAR(rect.SizeDelta().x, c.sizeDelta.x, 1e-4f);
    EXPECT_NEAR(rect.SizeDelta().y, c.sizeDelta.y, 1e-4f);
    EXPECT_EQ(card.GetTransform().LocalScale(), Vec3(c.scale));
}

// Galaxy tab: the left edge moves from -70 to 20 (the right stays at 130) and
// the bottom edge from -10 to 5 (the top stays at 90).
INSTANTIATE_TEST_SUITE_P(Classes, RectByResolutionGroup,
                         ::testing::Values(GroupCase{"Standard", 1080, 1920, {30, 120}, {200, 100}, 1.5f},
                                           GroupCase{"Galaxy", 1080, 2340, {30, 40}, {200, 300}, 1.0f},
                                           GroupCase{"GalaxyTab", 1200, 1920, {75, 47.5f}, {110, 85}, 1.0f},
                                           GroupCase{"Ipad", 1536, 2048, {-60, 40}, {400, 100}, 0.8f},
                                           GroupCase{"NoClass", 0, 0, {30, 40}, {200, 100}, 1.0f}),
                         Testing::CaseName{});

using RectByResolutionTest = Testing::ResolutionFixture;

TEST_F(RectByResolutionTest, InitAppliesOnceOnly) {
    SceneObject& card = Create(Grouped);
    RectTransform& rect = *card.GetComponent<RectTransform>();
    // Creation has already applied the standard group. The hand-set position shows any second
    // application: the standard group would put y back to 120, the iPad group x to -60.
    rect.SetAnchoredPosition(Vec2(1, 2));
    card.GetComponent<RectByResolution>()->Init();
    card.GetComponent<RectByResolution>()->Init(ScreenClass::Ipad);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(1, 2));
}

TEST_F(RectByResolutionTest, AForcedClassAppliesInPlaceOfTheDevicesBeforeTheObjectAwakes) {
    Json described = Json::parse(Grouped);
    // An inactive object does not awake on creation, which leaves room to force the class first.
    // Activating it afterwards must not apply the standard group, which would give (30, 120).
    described["active"] = false;
    SceneObject& card = Create(described.dump());
    card.GetComponent<RectByResolution>()->Init(ScreenClass::Ipad);
    card.SetActive(true);
    EXPECT_EQ(card.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(-60, 40)) << "iPad's group on a standard screen";
    EXPECT_EQ(card.GetTransform().LocalScale(), Vec3(0.8f));
}

TEST_F(RectByResolutionTest, AnObjectWithoutARectangleIsLeftAsItIsAndSaysSo) {
    Result<TemplateRef> loaded = LoadTemplate(Json::parse(R"({"name": "Marker", "position": [5, 6, 7],
      "components": [ { "type": "RectByResolution", "posStandard": [50, 50], "scaleStandard": 2 } ]})"),
                                              "Marker", "marker.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    // The marker has a plain transform. Although its group sets a scale as well as a position,
    // neither is applied, and the warning is logged once.
    const SceneObject& marker = scene.Instantiate(*loaded.Value()->Root());
    EXPECT_EQ(marker.GetTransform().LocalPosition(), Vec3(5, 6, 7));
    EXPECT_EQ(marker.GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no RectTransform; nothing is changed"), 1);
}

}  // namespace
