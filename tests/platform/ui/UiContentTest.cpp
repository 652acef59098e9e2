/*
 * Loads UI screens from JSON and checks both the objects that come out and the errors for bad
 * fields. The fixture registers a sprite and sets the screen size, Load turns JSON text into a
 * template, and the first test instantiates that template in the scene to read the components
 * back. The error cases stop at Load, so they show that bad sprites, fonts, colours and references
 * are found before anything is instantiated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/TemplateLoader.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Shadow.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// The values are picked so that a wrong reading shows. The button's target is a path that starts
// at the root's own name and points to an object further down in the text. The label's colour has
// three numbers, so its alpha must come out as 1. Label and Grid give no RectTransform.
const char* const ScreenJson = R"({
  "name": "Screen",
  "components": [
    { "type": "Canvas", "sortingOrder": 2 },
    { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280] } ],
  "children": [
    { "name": "Gauge",
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, -20], "sizeDelta": [-40, 30] },
        { "type": "Image", "sprite": "ContentIcons/bar", "imageType": "Filled", "fillAmount": 0.5, "color": "#FF800080" } ] },
    { "name": "Label",
      "components": [
        { "type": "Text", "text": "Reload 1.5", "font": "Default", "fontSize": 30, "fontStyle": "Bold",
          "alignment": "MiddleCenter", "resizeTextForBestFit": true, "color": [0.2, 0.4, 0.6] },
        { "type": "Shadow", "effectDistance": [2, -2] } ] },
    { "name": "Next",
      "components": [ { "type": "Button", "targetGraphic": "Screen/Next/Icon", "pressedColor": [0.5, 0.5, 0.5, 1] } ],
      "children": [ { "name": "Icon", "components": [ { "type": "Image" } ] } ] },
    { "name": "Grid",
      "components": [ { "type": "GridLayoutGroup", "cellSize": [64, 64], "constraintCount": 4,
                        "padding": { "left": 8, "top": 4 }, "childAlignment": "UpperCenter" } ] }
  ]
})";

class UiContent : public Testing::UiFixture {
protected:
    // Both steps must come before a test loads or instantiates anything: sprite names are looked
    // up during loading, under the atlas name, a slash and the sprite name, and the canvas takes
    // its scale from the screen as it is created.
    UiContent() {
        auto atlas = std::make_shared<SpriteAtlas>("ContentIcons", std::make_shared<Texture>("ContentIcons", 16, 16));
        atlas->AddSprite("bar", {0, 0, 16, 8});
        SpriteAtlas::Register(context, atlas);
        screen.SetSize(1080, 2340);
    }

    Result<TemplateRef> Load(const std::string& json) { return LoadTemplate(Json::parse(json), "Screen", "ui/screen.json"); }
};

// `json` is refused with an error that holds `expected`.
struct UiErrorCase {
    // Ends up in the test's name, so it has to be unique in the suite and made of letters and
    // digits.
    const char* name;
    const char* json;
    // Only a part of the message, so a case can leave out the object and component that precede
    // the field.
    const char* expected;
};
class UiContentError : public UiContent, public ::testing::WithParamInterface<UiErrorCase> {};

}  // namespace

TEST_F(UiContent, ScreensLoadWithTheirLayoutGraphicsAndReferences) {
    Result<TemplateRef> loaded = Load(ScreenJson);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    SceneObject& root = scene.Instantiate(*loaded.Value(), Vec3(0), IdentityQuat());
    Transform& t = root.GetTransform();

    EXPECT_EQ(root.GetComponent<Canvas>()->SortingOrder(), 2);
    // No frame has run since Instantiate, so the scale of 1080 / 720 = 1.5 must already be in
    // place.
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 1.5f) << "laid out for the screen at creation";

    Image& gauge = *t.Find("Gauge")->Object().GetComponent<Image>();
    EXPECT_EQ(gauge.GetSprite(), AssetRegistry<Sprite>::Of(context).Find("ContentIcons/bar"));
    EXPECT_EQ(gauge.GetImageType(), ImageType::Filled);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.5f);
    // The text colour is read as red, green, blue, alpha in pairs of hex digits: 80 is 128 of 255,
    // for green and for alpha alike.
    EXPECT_NEAR(gauge.GetColor().g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(gauge.GetColor().a, 128.0f / 255.0f, 1e-6f);
    // 720 x 1560 canvas units at 1.5: the gauge spans the width less 2 x 20, 20 below the top.
    const auto corners = gauge.GetRectTransform()->WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. The width is 720 - 40 = 680 units
    // centred on the screen, so it runs from 20 to 700 units, which is 30 to 1050 pixels.
    EXPECT_NEAR(corners[0].x, 30.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1050.0f, 1e-3f);
    // The pivot is on the top edge, so the 20 units of offset are measured to the top of the
    // gauge: 20 x 1.5 = 30 pixels.
    EXPECT_NEAR(corners[2].y, 2340.0f - 30.0f, 1e-3f);
    // The anchors meet vertically, so the height is the size delta alone: 30 x 1.5 = 45 pixels.
    EXPECT_NEAR(corners[2].y - corners[0].y, 45.0f, 1e-3f);

    Text& label = *t.Find("Label")->Object().GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "Reload 1.5");
    EXPECT_EQ(label.GetFont(), Font::Default());
    EXPECT_EQ(label.GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(label.Alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(label.ResizeTextForBestFit());
    EXPECT_EQ(label.GetColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_NE(label.GetRectTransform(), nullptr) << "a graphic gets a rectangle when it has none";
    EXPECT_EQ(label.Object().GetComponent<Shadow>()->EffectDistance(), Vec2(2, -2));

    Button& next = *t.Find("Next")->Object().GetComponent<Button>();
    // Find starts below the root, so the path here lacks the leading Screen that the JSON path
    // has. A reference left pointing into the template would fail this comparison.
    EXPECT_EQ(next.TargetGraphic(), t.Find("Next/Icon")->Object().GetComponent<Image>()) << "points into the copy";
    EXPECT_EQ(next.PressedColor(), Color(0.5f, 0.5f, 0.5f, 1));

    GridLayoutGroup& grid = *t.Find("Grid")->Object().GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid.ConstraintCount(), 4);
    EXPECT_FLOAT_EQ(grid.Padding().left, 8.0f);
    EXPECT_FLOAT_EQ(grid.Padding().top, 4.0f);
    EXPECT_EQ(grid.ChildAlignment(), TextAnchor::UpperCenter);
}

// Each case must fail to load, and the actual text is printed when the expected part is not in it.
TEST_P(UiContentError, NamesTheFieldAndWhatIsWrong) {
    Result<TemplateRef> loaded = Load(GetParam().json);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// The two colour cases cover both notations, text with too few digits and an array with too few
// numbers. In TargetWithoutAGraphic the path does resolve, to the button's own object, so the
// error is about the missing component. A nested field is named with its parent, as in
// padding.middle.
INSTANTIATE_TEST_SUITE_P(
    Fields, UiContentError,
    ::testing::Values(
        UiErrorCase{"NoSuchSprite", R"({"name": "S", "components": [{"type": "Image", "sprite": "ContentIcons/nope"}]})",
                    "object 'S', component 'Image', field 'sprite': no sprite named 'ContentIcons/nope'"},
        UiErrorCase{"UnknownImageType", R"({"name": "S", "components": [{"type": "Image", "imageType": "Tiled"}]})",
                    "field 'imageType': expected one of Simple, Filled, Sliced, got the text \"Tiled\""},
        UiErrorCase{"ShortColourText", R"({"name": "S", "components": [{"type": "Image", "color": "#12"}]})",
                    "field 'color': expected a colour"},
        UiErrorCase{"ColourOfTwoNumbers", R"({"name": "S", "components": [{"type": "Image", "color": [1, 0]}]})",
                    "field 'color': expected a colour"},
        UiErrorCase{"NoSuchFont", R"({"name": "S", "components": [{"type": "Text", "font": "Comic"}]})",
                    "field 'font': no font named 'Comic'"},
        UiErrorCase{"TargetWithoutAGraphic", R"({"name": "S", "components": [{"type": "Button", "targetGraphic": "S"}]})",
                    "field 'targetGraphic': object 'S' has no Graphic component"},
        UiErrorCase{"UnknownPaddingField", R"({"name": "S", "components": [{"type": "GridLayoutGroup", "padding": {"middle": 3}}]})",
                    "field 'padding.middle': unknown field"}),
    Testing::CaseName());
