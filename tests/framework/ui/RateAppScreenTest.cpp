// The rate-the-app flow on the shipped overlay: stars, submit and where each
// rating leads, the back key against the not-now button, and the feedback mail.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/services/DeploymentSettings.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/RateAppBox.h"
#include "framework/ui/RateAppScreen.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// Plays a user's way through the rate-app screen by invoking the buttons' click events, then reads
// the outcome from the active boxes, the save data and the addresses handed to the recording
// opener. Set-up shows the screen with a callback that counts its runs and keeps pointers to the
// screen and its box, so a test begins with the screen open and no star tapped. Submitting swaps
// the rating box for the mail box or the store page, which is why the mail tests tap and submit
// first. The escaping cases at the end call a static function and need no overlay.
class RateApp : public Testing::OverlayFixture {
protected:
    // The base set-up has to run first, since it creates the overlay from which the screen and box
    // are taken.
    void SetUp() override {
        OverlayFixture::SetUp();
        CommonUI::ShowRateAppScreen(Callback<>([this] { ++notNowRuns; }));
        screen = overlay->rateAppScreen.Get();
        box = screen->rateAppBox.Get();
        Frame();
    }

    // Stars are numbered from 1 but the buttons are indexed from 0, so TapStar(3) clicks
    // rateStarButtons[2]. The number must lie between 1 and the count of buttons.
    void TapStar(int number) { box->rateStarButtons[static_cast<std::size_t>(number - 1)]->OnClick().Invoke(); }
    // Writes one character per star in list order, so a single string comparison checks both the
    // number of stars and which are lit: "***.." is five stars with the first three lit.
    std::string Lit() const {
        std::string lit;
        for (const Ref<RateStar>& star : box->rateStars) lit += star->rate ? '*' : '.';
        return lit;
    }
    // Asks for the state in the hierarchy, so the mail box also counts as closed when the screen
    // above it is inactive.
    bool MailBoxOpen() const { return screen->sendEmailBox->ActiveInHierarchy(); }

    RateAppScreen* screen = nullptr;
    RateAppBox* box = nullptr;
    int notNowRuns = 0;
};

TEST_F(RateApp, OpensWithEveryStarOutAndSubmitDisabled) {
    ASSERT_TRUE(Open(screen));
    EXPECT_TRUE(Open(box));
    EXPECT_FALSE(MailBoxOpen());
    EXPECT_EQ(Lit(), ".....");
    EXPECT_FALSE(box->submitButton->Interactable());
    EXPECT_FLOAT_EQ(box->submitText->GetColor().a, RateAppBox::DisabledTextAlpha);
    for (const Ref<RateStar>& star : box->rateStars) EXPECT_TRUE(star->border->ActiveSelf());
}

TEST_F(RateApp, TappingAStarLightsTheStarsUpToItAndEnablesSubmit) {
    TapStar(3);
    EXPECT_EQ(Lit(), "***..");
    EXPECT_TRUE(box->submitButton->Interactable());
    EXPECT_FLOAT_EQ(box->submitText->GetColor().a, 1.0f);
    // Border and light are opposites: index 0 is a lit star and has lost its border, while index
    // 3, the fourth star, is the first one left out and keeps it.
    EXPECT_FALSE(box->rateStars[0]->border->ActiveSelf());
    EXPECT_TRUE(box->rateStars[3]->border->ActiveSelf());
    // A lower star takes the rating back down, so stars 2 and 3 must go out again.
    TapStar(1);
    EXPECT_EQ(Lit(), "*....");
}

// Submitting n stars: 1 to 3 ask for a mail, 4 and 5 open the store page and close.
struct SubmitCase {
    const char* name;
    int stars;
    bool store;
};
class RateAppSubmit : public RateApp, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(RateAppSubmit, LeadsToTheMailBoxOrTheStoreAndIsRemembered) {
    // Without this check a flag that was already set would let the expectations after the submit
    // pass for nothing.
    ASSERT_FALSE(SaveDataManager::RateApp());
    TapStar(GetParam().stars);
    box->submitButton->OnClick().Invoke();
    EXPECT_TRUE(SaveDataManager::RateApp());
    // Reads the key from the store itself, so the flag is known to be written there and not just
    // reported by SaveDataManager.
    EXPECT_EQ(store.Store().GetInt("RateApp", 0), 1);
    EXPECT_FALSE(Open(box));
    if (GetParam().store) {
        EXPECT_FALSE(Open(screen));
        ASSERT_EQ(opener.Opened().size(), 1u);
        EXPECT_EQ(opener.Opened()[0], DeploymentSettings::AndroidProductPage());
    } else {
        EXPECT_TRUE(Open(screen));
        EXPECT_TRUE(MailBoxOpen());
        EXPECT_TRUE(opener.Opened().empty());
    }
}

// Both sides of the change from 3 to 4 stars are covered, along with the lowest and highest
// ratings.
INSTANTIATE_TEST_SUITE_P(Ratings, RateAppSubmit,
                         ::testing::Values(SubmitCase{"One", 1, false}, SubmitCase{"Three", 3, false},
                                           SubmitCase{"Four", 4, true}, SubmitCase{"Five", 5, true}),
                         Testing::CaseName());

TEST_F(RateApp, BackClosesWithoutNotNowAndTheNotNowButtonRunsIt) {
    EXPECT_TRUE(overlay->OnClickBackButton());
    EXPECT_FALSE(Open(screen));
    EXPECT_EQ(notNowRuns, 0);
    // Back has closed the screen, so it is shown again with a new callback. The box pointer from
    // set-up is used once more, which relies on the overlay showing the same screen object.
    CommonUI::ShowRateAppScreen(Callback<>([this] { ++notNowRuns; }));
    box->notNowButton->OnClick().Invoke();
    EXPECT_FALSE(Open(screen));
    EXPECT_EQ(notNowRuns, 1);
    EXPECT_FALSE(SaveDataManager::RateApp()) << "no rating was submitted";
}

TEST_F(RateApp, BackOnTheMailBoxAnswersNo) {
    TapStar(2);
    box->submitButton->OnClick().Invoke();
    ASSERT_TRUE(MailBoxOpen());
    EXPECT_TRUE(overlay->OnClickBackButton());
    EXPECT_FALSE(Open(screen));
    EXPECT_TRUE(opener.Opened().empty());
}

TEST_F(RateApp, YesOpensOneEscapedFeedbackMailAndCloses) {
    TapStar(1);
    box->submitButton->OnClick().Invoke();
    screen->yesButton->OnClick().Invoke();
    EXPECT_FALSE(Open(screen));
    ASSERT_EQ(opener.Opened().size(), 1u);
    const std::string& mail = opener.Opened()[0];
    // The expected subject goes through the same escaping as the mail, so its space appears as %20
    // in the address.
    const std::string subject = RateAppScreen::EscapeURL(DeploymentSettings::ProductName() + " Issue");
    // rfind with position 0 can match at the very start alone, which makes this a "begins with"
    // test that does not search the rest of the address.
    EXPECT_EQ(mail.rfind("mailto:" + DeploymentSettings::SupportMail() + "?subject=" + subject + "&body=", 0), 0u) << mail;
    // The model and system strings are the answers forced by the fixture. %3A is the colon and
    // %0A%0A two line feeds, so a blank line separates the two entries.
    EXPECT_NE(mail.find("Device%20Model%20%3A%20Pixel%205%0A%0ADevice%20OS%20%3A%20Linux%206.1%20x86_64"), std::string::npos)
        << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos) << "one address, no spaces";
    EXPECT_EQ(screen->mailSubject, DeploymentSettings::ProductName() + " Issue");
}

TEST_F(RateApp, AProductNameWithAddressCharactersCannotAddFields) {
    ASSERT_NE(DeploymentSettings::Instance(), nullptr);
    // The name holds the characters that would start or split address fields. Escaped, they become
    // %26, %3F, %3D and %23, and the subject stays one field.
    DeploymentSettings::Instance()->productName = "A&B?cc=x#y";
    screen->mailAddress = "help@example.com";
    const std::string mail = screen->FeedbackMailAddress();
    EXPECT_EQ(mail.rfind("mailto:help@example.com?subject=A%26B%3Fcc%3Dx%23y%20Issue&body=", 0), 0u) << mail;
    EXPECT_EQ(std::count(mail.begin(), mail.end(), '&'), 1) << "only the separator before the body: " << mail;
    // The search starts just after the first question mark, the one that opens the fields, so a
    // second one or a fragment sign anywhere later would be found.
    EXPECT_EQ(mail.find_first_of("?#", mail.find('?') + 1), std::string::npos) << mail;
}

struct EscapeCase {
    const char* name;
    const char* text;
    const char* escaped;
};
class EscapeUrl : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeUrl, PercentEncodesAllButLettersDigitsAndUnreserved) {
    EXPECT_EQ(RateAppScreen::EscapeURL(GetParam().text), GetParam().escaped);
}

// Escaping works byte by byte: the two-byte letter C3 A9 becomes %C3%A9, and a line break of CR
// and LF becomes %0D%0A. A percent sign is escaped too, as %25, so that decoding gives the text
// back.
INSTANTIATE_TEST_SUITE_P(Texts, EscapeUrl,
                         ::testing::Values(EscapeCase{"Model", "Pixel 5", "Pixel%205"}, EscapeCase{"Empty", "", ""},
                                           EscapeCase{"Plus", "a+b", "a%2Bb"}, EscapeCase{"Lines", "a\r\nb", "a%0D%0Ab"},
                                           EscapeCase{"Unreserved", "Az09-_.~", "Az09-_.~"},
                                           EscapeCase{"Utf8", "\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
                                           EscapeCase{"Percent", "100%", "100%25"}),
                         Testing::CaseName());

}  // namespace
