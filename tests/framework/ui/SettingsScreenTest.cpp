// The settings panel on the shipped overlay: the toggle shows and turns over
// the saved sound setting, a press on the backdrop closes the panel and a
// press on it (or on a dialog above it) does not, and the social buttons open
// the maker's pages or, offline, the no-internet dialog.

#include <gtest/gtest.h>

#include <string>

#include "framework/publish/PublishManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/SettingsScreen.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

/// The centre of a UI element on the screen.
Vec2 CentreOf(const SceneObject& element) {
    Vec2 centre(0.0f);
    for (const Vec3& corner : element.GetComponent<RectTransform>()->WorldCorners()) centre += Vec2(corner) * 0.25f;
    return centre;
}

class Settings : public Testing::OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // The start-up splash covers the screen; it is put away as its end would.
        overlay->logoScreen->Object().SetActive(false);
        Result<TemplateRef> loaded = library.Get("SettingsScreen");
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        settings = scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform()).GetComponent<SettingsScreen>();
        ASSERT_NE(settings, nullptr);
        // A frame open first, so that its layout places the buttons.
        Frame();
        settings->Hide();
        Frame();
    }

    bool IsOpen() const { return settings->Object().ActiveInHierarchy(); }
    /// Presses the pointer at `point` for a frame and lets go in the next.
    void PressAt(const Vec2& point) {
        input.QueuePointerDown(point);
        Frame();
        input.QueuePointerUp(point);
        Frame();
    }
    const std::shared_ptr<Sprite>& Icon() const { return settings->SoundImage->GetSprite(); }

    SceneObject& canvas = MakeCanvas("UI");
    EventSystem& events = *scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    SettingsScreen* settings = nullptr;
};

class SettingsOpenWith : public Settings, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsOpenWith, TheSavedSoundState) {
    const bool on = GetParam();
    SaveDataManager::SetSoundState(on);
    settings->Show();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Icon(), on ? settings->SoundOn : settings->SoundOff);
}

INSTANTIATE_TEST_SUITE_P(SoundState, SettingsOpenWith, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(Settings, TwoPressesOfTheSoundButtonBringBackTheSettingAndTheIcon) {
    settings->Show();
    ASSERT_TRUE(SaveDataManager::SoundState());
    PressAt(CentreOf(settings->SoundButton->Object()));
    EXPECT_FALSE(SaveDataManager::SoundState());
    EXPECT_EQ(store.Store().GetInt("SoundState", -1), 0);
    EXPECT_EQ(Icon(), settings->SoundOff);
    PressAt(CentreOf(settings->SoundButton->Object()));
    EXPECT_TRUE(SaveDataManager::SoundState());
    EXPECT_EQ(Icon(), settings->SoundOn);
    EXPECT_TRUE(IsOpen());
}

// A press at a point of the open screen leaves it open or closes it.
struct PressCase {
    const char* name;
    Vec2 (*where)(const SettingsScreen&);
    bool closes;
};
class SettingsPress : public Settings, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SettingsPress, ClosesTheScreenOnlyOnTheBackdrop) {
    settings->Show();
    PressAt(GetParam().where(*settings));
    EXPECT_EQ(IsOpen(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SettingsPress,
    ::testing::Values(PressCase{"Backdrop", [](const SettingsScreen&) { return Vec2(20, 20); }, true},
                      PressCase{"BackdropAbovePanel", [](const SettingsScreen&) { return Vec2(360, 1250); }, true},
                      PressCase{"PanelText", [](const SettingsScreen& s) { return CentreOf(s.GetTransform().Find("Panel/Follow")->Object()); },
                                false},
                      PressCase{"SocialButton", [](const SettingsScreen& s) { return CentreOf(s.TwitterButton->Object()); }, false},
                      PressCase{"CloseButton", [](const SettingsScreen& s) { return CentreOf(s.BackButton->Object()); }, true}),
    Testing::CaseName());

TEST_F(Settings, APressOnADialogAboveTheBackdropLeavesTheScreenOpen) {
    device.online = false;
    settings->Show();
    PressAt(CentreOf(settings->FacebookButton->Object()));
    ASSERT_TRUE(Open(overlay->internetCautionScreen.Get())) << "offline: the no-internet dialog";
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(opener.Opened().empty());
    // The dialog's own dimming covers the backdrop now.
    PressAt(Vec2(20, 20));
    EXPECT_TRUE(IsOpen());
}

// Each social button opens its page of the deployment settings.
struct SocialCase {
    const char* name;
    Ref<Button> SettingsScreen::*button;
    std::string (*page)();
};
class SettingsSocial : public Settings, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(SettingsSocial, OpensTheMakersPageAndStaysOpen) {
    settings->Show();
    (settings->*GetParam().button)->OnClick().Invoke();
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], GetParam().page());
    EXPECT_TRUE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsSocial,
                         ::testing::Values(SocialCase{"Facebook", &SettingsScreen::FacebookButton, &PublishManager::FacebookPage},
                                           SocialCase{"Instagram", &SettingsScreen::InstagramButton, &PublishManager::InstagramPage},
                                           SocialCase{"Twitter", &SettingsScreen::TwitterButton, &PublishManager::TwitterPage}),
                         Testing::CaseName());

}  // namespace
