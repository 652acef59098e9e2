// The gallery's own components: the held button, the gradient effect and the
// hole that opens and closes over and over.

#include <gtest/gtest.h>

#include <vector>

#include "app/gallery/GalleryComponents.h"
#include "app/gallery/Gradient.h"
#include "app/gallery/HoldPressed.h"
#include "app/gallery/HoleCycle.h"
#include "platform/content/TemplateLoader.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/common/SceneFixture.h"

namespace Gallery {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::UIVertex;

// Create builds an object from a piece of JSON, so each test states the components and their
// settings next to what it checks. Frame, from the base fixture, lets the components update.
class GalleryComponents : public Testing::SceneFixture {
protected:
    void SetUp() override {
        // The JSON names its components by type, so the types have to be registered before Create
        // loads any of it.
        Engine::RegisterUiComponents();
        RegisterGalleryComponents();
    }

    /// A copy in the scene of the one object that `json` describes.
    Engine::SceneObject& Create(const char* json) {
        auto loaded = Engine::LoadTemplate(Engine::Json::parse(json), "Example", "example.json");
        // A fatal check cannot be used in a function that returns a value, so a JSON that fails to
        // load is only reported here and the lines below rely on it having loaded.
        EXPECT_TRUE(loaded) << loaded.ErrorText();
        // Keeps a reference to the template until the end of the test, beyond this function's own
        // result.
        templates.push_back(loaded.Value());
        return scene.Instantiate(*loaded.Value()->Root());
    }

    std::vector<Engine::TemplateRef> templates;
};

// These repeat the colours in the JSON below and have to be changed together with them.
const Color Pressed{0.2f, 0.4f, 0.6f, 1.0f};
const Color Disabled{0.9f, 0.1f, 0.3f, 0.5f};

TEST_F(GalleryComponents, AHeldButtonShowsItsPressedColourAgainAfterARelease) {
    Engine::SceneObject& object = Create(R"({ "components": [ { "type": "Image" },
        { "type": "Button", "pressedColor": [0.2, 0.4, 0.6, 1] }, { "type": "HoldPressed" } ] })");
    auto* button = object.GetComponent<Engine::Button>();
    auto* image = object.GetComponent<Engine::Image>();
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->TintColor().ToColor32(), Pressed.ToColor32());
    // A release by the pointer gives the button its normal colour at once; the next frame has to
    // press it again, so holding is renewed by the update and not set just once.
    button->OnPointerUp(Engine::PointerEventData{});
    EXPECT_EQ(image->TintColor().ToColor32(), Color::White().ToColor32());
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->TintColor().ToColor32(), Pressed.ToColor32());
}

// Being held must not override the button's own state: it is neither pressed nor tinted as
// pressed.
TEST_F(GalleryComponents, AHeldButtonThatIsNotInteractableKeepsItsDisabledColour) {
    Engine::SceneObject& object = Create(R"({ "components": [ { "type": "Image" },
        { "type": "Button", "interactable": false, "disabledColor": [0.9, 0.1, 0.3, 0.5] }, { "type": "HoldPressed" } ] })");
    Frame();
    EXPECT_FALSE(object.GetComponent<Engine::Button>()->IsPressed());
    EXPECT_EQ(object.GetComponent<Engine::Image>()->TintColor().ToColor32(), Disabled.ToColor32());
}

// Colours whose channels all differ, so a swapped or skipped channel is seen.
constexpr const char* GradientImage = R"({ "components": [ { "type": "Image", "color": "#FF8040" },
    { "type": "Gradient", "top": "#80FF00", "bottom": "#FFFFFF80" } ] })";
// Each channel is image times gradient over 255. The image is 255, 128, 64 and the top 128, 255,
// 0, which gives 128, 128, 0. The bottom is white with alpha 128, so it keeps the image's colour
// and changes only the alpha.
const Color32 ImageTimesTop{128, 128, 0, 255};
const Color32 ImageTimesBottom{255, 128, 64, 128};

TEST_F(GalleryComponents, AGradientShadesTheTopAndBottomCornersOfAnImage) {
    Engine::SceneObject& object = Create(GradientImage);
    const std::vector<UIVertex>& quad = object.GetComponent<Engine::Image>()->Mesh(Engine::Rect(0, 0, 40, 20), 1.0f);
    ASSERT_EQ(quad.size(), 4u);
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(quad[0].color, ImageTimesTop);
    EXPECT_EQ(quad[1].color, ImageTimesTop);
    EXPECT_EQ(quad[2].color, ImageTimesBottom);
    EXPECT_EQ(quad[3].color, ImageTimesBottom);
}

// Calls the effect directly on vertices coloured by hand, so the colour of the image in the JSON
// plays no part. The first quad is white and takes the gradient's colours as they are.
TEST_F(GalleryComponents, AGradientShadesEveryQuadOnItsOwnAndMultipliesItsColours) {
    Gradient* gradient = Create(GradientImage).GetComponent<Gradient>();
    std::vector<UIVertex> quads(8);
    for (std::size_t i = 0; i < quads.size(); ++i) quads[i].color = i < 4 ? Color32{255, 255, 255, 255} : Color32{10, 200, 100, 51};
    gradient->ModifyMesh(quads);
    // In the second quad red is 10 * 128 / 255 = 5.02, giving 5, and the bottom alpha is 51 * 128
    // / 255 = 25.6, giving 26, so products are rounded, not cut. Its first two vertices get the
    // top colour again, which shows that the shading starts over with each quad.
    const std::vector<Color32> expected{{128, 255, 0, 255}, {128, 255, 0, 255}, {255, 255, 255, 128}, {255, 255, 255, 128},
                                        {5, 200, 0, 51},    {5, 200, 0, 51},    {10, 200, 100, 26},   {10, 200, 100, 26}};
    for (std::size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].color, expected[i]) << "vertex " << i;
}

}  // namespace
TEST_F(GalleryComponents, HoleCycleOpensHoldsClosesAndPausesOverAndOver) {
    Engine::SceneObject& hole = Create(R"({ "name": "Hole", "scale": [1, 1.5, 1], "components": [
        { "type": "HoleCycle", "targetScale": 2, "speed": 10, "holdTime": 1, "pauseTime": 0.5, "phase": 0.1 } ] })");
    const HoleCycle& cycle = *hole.GetComponent<HoleCycle>();
    // 0.2 s to open, 1 s open, 0.2 s to close, 0.5 s closed: 1.9 s a cycle.
    struct Moment {
        float time, scale;
    };
    // At 1.3 s the hole has been closing for 0.1 s of its 0.2 s, so it is at half of 2. At 1.6 s
    // it is in the pause. 2.0 s is 0.1 s into the second cycle, and -0.1 s wraps back to 1.8 s, in
    // the pause of the cycle before.
    for (const Moment& m : {Moment{0.0f, 0.0f}, Moment{0.1f, 1.0f}, Moment{0.5f, 2.0f}, Moment{1.3f, 1.0f}, Moment{1.6f, 0.0f},
                            Moment{2.0f, 1.0f}, Moment{-0.1f, 0.0f}}) {
        EXPECT_NEAR(cycle.ScaleAt(m.time), m.scale, 1e-4f) << "at " << m.time << " s";
    }
    Frame();
    const Engine::Vec3 scale = hole.GetTransform().LocalScale();
    // One frame has passed since the start, so the time is the phase of 0.1 s plus that frame.
    EXPECT_NEAR(scale.x, cycle.ScaleAt(0.1f + FrameTime), 1e-4f) << "starts at its phase";
    EXPECT_EQ(scale.x, scale.z);
    EXPECT_EQ(scale.y, 1.5f) << "only the opening's size changes";
}

}  // namespace Gallery
