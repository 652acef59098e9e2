/*
 * Tests the press feedback of a button: scale, shadow offset, tint and vibration, driven by
 * calling the pointer handlers directly and stepping frames. A press moves scale and shadow
 * towards a clicked look over 0.1 s, and a release writes the initial values back at once. Holding
 * a button is a separate path that sets the full pressed look and keeps applying it until it is
 * released or the object is deactivated. The fixture's button and shadow pointers refer to the
 * button built last, so a test has to build one before it uses them.
 */
#include "framework/animation/UIButtonAnimation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "framework/services/DeviceManager.h"
#include "platform/content/TemplateLoader.h"
#include "platform/device/RecordingDeviceHardware.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Shadow.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/animation/AnimationFixture.h"

using namespace Engine;
using namespace std::chrono_literals;
using Quorvel::Standard::DeviceManager;
using Quorvel::Standard::UIButtonAnimation;

namespace {

/// A button with an image, a shadow on its label child, and the press animation added last.
class ButtonPress : public Testing::AnimationFixture {
protected:
    // The press animation is added last because it collects the shadows below the button when it
    // is created; a label added later would be missed. Without shadows the shadow member is left
    // untouched, so it is null in a fresh test.
    UIButtonAnimation& MakeButton(bool withShadows = true) {
        SceneObject& object = Element("Button");
        object.AddComponent<Image>();
        button = object.AddComponent<Button>();
        button->SetPressedColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
        if (withShadows) {
            SceneObject& label = MakeRect("Label", object, Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f)).Object();
            label.AddComponent<Text>();
            shadow = label.AddComponent<Shadow>();
            shadow->SetEffectDistance(Vec2(4.0f, -4.0f));
        }
        return *object.AddComponent<UIButtonAnimation>();
    }
    Color Tint() const { return button->TargetGraphic()->TintColor(); }
    const std::vector<std::chrono::milliseconds>& Vibrations() { return context.Ensure<RecordingDeviceHardware>().Vibrations(); }

    Button* button = nullptr;
    Shadow* shadow = nullptr;
    PointerEventData pointer;
};

}  // namespace

TEST_F(ButtonPress, PressShrinksTowardsTheClickedLookWithoutReachingItAndReleaseRestoresExactly) {
    UIButtonAnimation& press = MakeButton();
    EXPECT_EQ(press.ClickedScale(), Vec3(0.95f));
    EXPECT_EQ(press.Shadows().size(), 1u);
    press.OnPointerDown(pointer);
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(1.0f)) << "the first step is at fraction 0";
    Ticks(3);
    // The fraction is 3 / 6.4 = 0.46875, which gives a scale of about 0.9766 and a shadow x of 4 -
    // 1.875 = 2.125.
    EXPECT_NEAR(ScaleOf(press.Object()).x, 1.0f - 0.05f * 3.0f / 6.4f, 1e-5f);
    EXPECT_NEAR(shadow->EffectDistance().x, 4.0f - 4.0f * 3.0f / 6.4f, 1e-5f);
    Ticks(10);
    // 0.1 s is 6.4 frames: the last write is at 6 frames.
    EXPECT_NEAR(ScaleOf(press.Object()).x, 1.0f - 0.05f * 6.0f / 6.4f, 1e-5f);
    EXPECT_GT(ScaleOf(press.Object()).x, 0.95f);
    press.OnPointerUp(pointer);
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(1.0f));
    EXPECT_EQ(shadow->EffectDistance(), Vec2(4.0f, -4.0f));
}

TEST_F(ButtonPress, WithoutShadowsOrWithShadowsKeptThePressStillWorks) {
    UIButtonAnimation& bare = MakeButton(false);
    bare.OnPointerDown(pointer);
    Ticks(3);
    bare.OnPointerUp(pointer);
    EXPECT_EQ(ScaleOf(bare.Object()), Vec3(1.0f));
    // Removed before the second button is made, so only one button is in the scene at a time.
    scene.DestroyImmediate(bare.Object());

    UIButtonAnimation& kept = MakeButton();
    kept.decreaseShadow = false;
    kept.OnPointerDown(pointer);
    Ticks(3);
    EXPECT_EQ(shadow->EffectDistance(), Vec2(4.0f, -4.0f));
    // An offset that neither the press nor the release would produce, so the check below can tell
    // a write by the release from no write at all.
    shadow->SetEffectDistance(Vec2(9.0f, 9.0f));
    kept.OnPointerUp(pointer);
    EXPECT_EQ(shadow->EffectDistance(), Vec2(4.0f, -4.0f)) << "the release writes the initial offsets anyway";
}

TEST_F(ButtonPress, APressVibratesOnlyWhenAskedToAndWhileSoundIsOn) {
    bool muted = false;
    UIButtonAnimation& press = MakeButton();
    DeviceManager::SetMuteSource(Callback<bool&>([&muted](bool& out) { out = muted; }, press.Token()));
    press.OnPointerDown(pointer);
    // One press gives one pulse of 30 ms. The two presses that follow are each blocked by a
    // different condition, the mute source and playButtonSound, so the count has to stay at 1.
    EXPECT_EQ(Vibrations(), std::vector<std::chrono::milliseconds>{30ms});
    muted = true;
    press.OnPointerDown(pointer);
    muted = false;
    press.playButtonSound = false;
    press.OnPointerDown(pointer);
    EXPECT_EQ(Vibrations().size(), 1u);
}

TEST_F(ButtonPress, StayClickedHoldsThePressedLookUntilReleased) {
    UIButtonAnimation& press = MakeButton();
    press.ReleaseClicked();
    EXPECT_EQ(Tint(), Color::White()) << "a release without a hold still shows the normal look";
    press.StayClicked();
    Ticks(3);
    // Undoes the pressed tint from outside. It is back after one more frame, so the hold has to
    // write its look repeatedly and not just once.
    button->ApplyTint();  // the button's own look would go back to normal
    Ticks();
    EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The hold sets the clicked scale exactly, while an animated press stops short of it at about
    // 0.953.
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(0.95f));
    press.ReleaseClicked();
    // A few frames make sure that the hold no longer writes over the normal look.
    Ticks(3);
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(1.0f));
}

TEST_F(ButtonPress, AButtonHiddenMidPressOrHeldShowsItsNormalLookAgain) {
    UIButtonAnimation& press = MakeButton();
    press.OnPointerDown(pointer);
    Ticks(4);
    // No pointer-up arrives here, so the deactivation itself has to restore the initial scale and
    // shadow.
    press.Object().SetActive(false);
    press.Object().SetActive(true);
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(1.0f));
    EXPECT_EQ(shadow->EffectDistance(), Vec2(4.0f, -4.0f));

    press.StayClicked();
    Ticks(2);
    press.Object().SetActive(false);
    press.Object().SetActive(true);
    // If the hold had survived the deactivation, it would bring the pressed look back within these
    // frames.
    Ticks(2);
    EXPECT_EQ(ScaleOf(press.Object()), Vec3(1.0f));
    EXPECT_EQ(Tint(), Color::White());
}

TEST_F(ButtonPress, ThePressedScaleNeverGoesBelowZero) {
    // The template sets the scale before the component takes its initial value, so the press
    // starts from (0.5, 2, 1). Each axis loses 1 and stops at 0: x would be -0.5 and becomes 0, y
    // becomes 1, z becomes 0. A negative scale would mirror the button.
    Result<TemplateRef> loaded = LoadTemplate(Json::parse(R"({"name": "Small", "scale": [0.5, 2, 1], "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "UIButtonAnimation", "decreaseScale": 1, "playButtonSound": false}]})"),
                                              "Small", "ui/Small.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    auto& press = *scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform()).GetComponent<UIButtonAnimation>();
    EXPECT_EQ(press.ClickedScale(), Vec3(0.0f, 1.0f, 0.0f)) << "decreaseScale 1 from (0.5, 2, 1)";
    press.OnPointerDown(pointer);
    Ticks(20);
    EXPECT_GE(ScaleOf(press.Object()).x, 0.0f);
    EXPECT_GE(ScaleOf(press.Object()).z, 0.0f);
}
