// The shared overlay: its dialog variants, the back key's order, the exit
// dialog's product name, conversions between screen and canvas positions,
// and the one-instance rule.

#include <gtest/gtest.h>

#include <string>

#include "framework/publish/PublishManager.h"
#include "framework/services/DeploymentSettings.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/LogoScreen.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

class Overlay : public Testing::OverlayFixture {
protected:
    CautionScreen& Caution() { return *overlay->cautionScreen; }
    CautionScreen& Internet() { return *overlay->internetCautionScreen; }
    CautionScreen& Exit() { return *overlay->exitScreen; }
    // An element that is not set counts as not shown. Only the element's own flag is read, so a
    // parent's state has to be checked separately, as the tests do with Open.
    static bool Shown(const Component* element) { return element && element->Object().ActiveSelf(); }
};

TEST_F(Overlay, CreationShowsTheLogoHidesTheBlindAndThePreloadedDialogs) {
    EXPECT_EQ(CommonUI::Instance(), overlay);
    EXPECT_TRUE(LogoScreen::Active());
    EXPECT_FALSE(overlay->blind->ActiveSelf());
    // The preloaded dialogs start active in order to be created and are hidden by the time the
    // test runs, so each must exist and be inactive.
    for (const Ref<SceneObject>& preloaded : overlay->preloadObjects) {
        ASSERT_TRUE(preloaded);
        EXPECT_FALSE(preloaded->ActiveSelf()) << preloaded->Name() << " is hidden again on the first frame";
    }
    CommonUI::ShowBlind();
    EXPECT_TRUE(overlay->blind->ActiveSelf());
    CommonUI::HideBlind();
    EXPECT_FALSE(overlay->blind->ActiveSelf());
}

TEST_F(Overlay, ACautionWithoutAHeadShowsOnlyItsBody) {
    CommonUI::ShowCautionScreen("", "Saved data was repaired");
    ASSERT_TRUE(Open(&Caution()));
    EXPECT_FALSE(Shown(Caution().head.Get()));
    ASSERT_TRUE(Shown(Caution().body.Get()));
    EXPECT_EQ(Caution().body->GetText(), "Saved data was repaired");
    EXPECT_FALSE(Shown(Caution().noButton.Get()));
}

TEST_F(Overlay, TheAdCautionShowsOnlyWithAConnection) {
    // The fixture's device stands in for the network state, so the test can switch the connection
    // between two calls.
    device.online = false;
    CommonUI::ShowAdCautionScreen();
    EXPECT_FALSE(Open(&Caution())) << "offline: nothing";
    device.online = true;
    CommonUI::ShowAdCautionScreen();
    ASSERT_TRUE(Open(&Caution()));
    EXPECT_EQ(Caution().head->GetText(), CommonUI::adCautionHead);
    EXPECT_EQ(Caution().body->GetText(), CommonUI::adCautionBody);
}

TEST_F(Overlay, TheNoInternetDialogShowsItsOwnMessageAndPublishingRaisesIt) {
    device.online = false;
    // Offline, the link reports failure, raises the dialog and opens no page; the last check makes
    // sure of that.
    EXPECT_FALSE(PublishManager::OpenTwitterPage());
    ASSERT_TRUE(Open(&Internet())) << "the publishing links raise the overlay's dialog";
    EXPECT_FALSE(Shown(Internet().head.Get()));
    EXPECT_FALSE(Shown(Internet().body.Get()));
    // The message is a text of the dialog's own, found by its path among the children, and not the
    // head or body that the other dialogs fill in.
    const Text* message = Internet().Object().GetTransform().Find("Message/Title")->Object().GetComponent<Text>();
    EXPECT_EQ(message->GetText(), "No internet connection");
    EXPECT_TRUE(opener.Opened().empty());
}

TEST_F(Overlay, TheExitDialogNamesTheProductAndOnlyOkQuits) {
    CommonUI::ShowExitScreen();
    ASSERT_TRUE(Open(&Exit()));
    EXPECT_EQ(Exit().head->GetText(), "Quit " + DeploymentSettings::ProductName() + "?");
    EXPECT_EQ(Exit().body->GetText(), CommonUI::exitBody);
    EXPECT_TRUE(Shown(Exit().okButton.Get()));
    EXPECT_TRUE(Shown(Exit().noButton.Get()));
    // No closes the dialog without asking to quit, so it has to be shown again before Ok can be
    // tried.
    Exit().noButton->OnClick().Invoke();
    EXPECT_FALSE(Open(&Exit()));
    EXPECT_FALSE(Application::QuitRequested(context));
    CommonUI::ShowExitScreen();
    Exit().okButton->OnClick().Invoke();
    EXPECT_TRUE(Application::QuitRequested(context));
}

TEST_F(Overlay, TheBackKeyLeavesTheExitDialogToTheApplication) {
    CommonUI::ShowExitScreen();
    // False means that the overlay did not take the key, which leaves it to the caller. The dialog
    // is not closed on the way.
    EXPECT_FALSE(overlay->OnClickBackButton());
    EXPECT_TRUE(Open(&Exit()));
}

TEST_F(Overlay, TheForceUpdateDialogOpensTheStoreAndStaysOnOkAndOnBack) {
    CommonUI::ShowForceUpdateScreen();
    ASSERT_TRUE(Open(&Caution()));
    EXPECT_EQ(Caution().head->GetText(), CommonUI::forceUpdateHead);
    // Ok opens the store page and leaves the dialog open, so the user cannot get past it.
    Caution().okButton->OnClick().Invoke();
    EXPECT_TRUE(Open(&Caution()));
    EXPECT_TRUE(overlay->OnClickBackButton());
    EXPECT_TRUE(Open(&Caution()));
    // One press of Ok and one back key give two openings, so the back key acts like Ok here
    // instead of closing the dialog.
    ASSERT_EQ(opener.Opened().size(), 2u);
    EXPECT_EQ(opener.Opened()[0], DeploymentSettings::AndroidProductPage());
}

TEST_F(Overlay, OneBackKeyClosesOnlyTheNoInternetDialogWhenBothAreOpen) {
    CommonUI::ShowCautionScreen("Head", "Body");
    CommonUI::ShowInternetCautionScreen();
    // Each key closes one dialog, the no internet one first. The result is true as long as there
    // was something to close.
    EXPECT_TRUE(overlay->OnClickBackButton());
    EXPECT_FALSE(Open(&Internet()));
    EXPECT_TRUE(Open(&Caution()));
    EXPECT_TRUE(overlay->OnClickBackButton());
    EXPECT_FALSE(Open(&Caution()));
    EXPECT_FALSE(overlay->OnClickBackButton()) << "nothing open: the key is not taken";
}

TEST_F(Overlay, ASecondOverlayDeactivatesItselfAndTheFirstStaysInCharge) {
    LogCapture log;
    // A second instance must not replace the first: the static functions still have to reach the
    // fixture's overlay, as the caution opened below shows.
    SceneObject& second = Create("CommonUI");
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(CommonUI::Instance(), overlay);
    CommonUI::ShowCautionScreen("Head", "Body");
    EXPECT_TRUE(Open(&Caution()));
}

TEST_F(Overlay, StaticsWithoutAnOverlayDoNothing) {
    scene.Destroy(overlay->Object());
    // The destruction takes effect by the end of a frame; the assertion then stops the test if an
    // instance is still registered.
    Frame();
    ASSERT_EQ(CommonUI::Instance(), nullptr);
    LogCapture log;
    CommonUI::ShowExitScreen();
    CommonUI::ShowBlind();
    // Without an overlay the functions that return a value give zero, and those that act only log
    // a warning.
    EXPECT_EQ(CommonUI::CanvasHeight(), 0.0f);
    EXPECT_EQ(CommonUI::WorldToCanvasPos(Vec3(1, 2, 3)), Vec2(0.0f));
    EXPECT_FALSE(Application::QuitRequested(context));
    EXPECT_GE(log.Count(LogLevel::Warning, "CommonUI"), 1);
}

// The canvas height at the reference width of 720.
struct HeightCase {
    // Names the case in the test output.
    const char* name;
    int width, height;
    float expected;
};
class OverlayHeight : public Overlay, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(OverlayHeight, FollowsTheScreenAndFallsBackWithoutAWidth) {
    // No frame runs between the change and the query, so the height must follow from the current
    // screen size and not from the last layout.
    screen.SetSize(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(CommonUI::CanvasHeight(), GetParam().expected);
}

// The height is 720 * height / width: 720 * 2340 / 1080 is 1560, and 720 * 720 / 1280 is 405. A
// width of 0 would divide by zero, so the reference height of 1280 is expected instead.
INSTANTIATE_TEST_SUITE_P(Screens, OverlayHeight,
                         ::testing::Values(HeightCase{"Tall", 1080, 2340, 1560.0f}, HeightCase{"Reference", 720, 1280, 1280.0f},
                                           HeightCase{"Wide", 1280, 720, 405.0f},
                                           HeightCase{"NoWidth", 0, 900, 1280.0f}),
                         Testing::CaseName());

TEST_F(Overlay, ScreenAndCanvasPositionsConvertBothWays) {
    screen.SetSize(1080, 1920);
    // Lets the canvas take on the new size before positions are converted: 1080 pixels over 720
    // units give the scale of 1.5.
    Frame();
    // The probe's anchors are the lower left corner: canvas units from there, 1.5 pixels each.
    const Vec2 canvas = CommonUI::GetCanvasPosByScreenPos(Vec3(540, 300, 0));
    // 540 / 1.5 is 360 and, below, 300 / 1.5 is 200. The small tolerance allows for float rounding
    // in the transforms.
    EXPECT_NEAR(canvas.x, 360.0f, 1e-3f);
    EXPECT_NEAR(canvas.y, 200.0f, 1e-3f);
    const Vec3 back = CommonUI::GetScreenPosByCanvasPos(canvas);
    EXPECT_NEAR(back.x, 540.0f, 1e-3f);
    EXPECT_NEAR(back.y, 300.0f, 1e-3f);
    // On this canvas world positions are screen pixels, so both conversions must agree exactly.
    EXPECT_EQ(CommonUI::CanvasToWorldPos(canvas), back);
    EXPECT_EQ(CommonUI::WorldToCanvasPos(Vec3(0, 0, 5)), Vec2(0.0f)) << "no camera in the scene";
}

}  // namespace
