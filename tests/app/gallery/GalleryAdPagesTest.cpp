// The gallery's ad pages: each opens with its placement up, driven with the
// pointer as a person would; the rewarded page counts the coins granted and
// the no-fill page raises the overlay's "no advertising" caution.

#include <gtest/gtest.h>

#include "app/gallery/AdPanel.h"
#include "framework/publish/desktop/DesktopAdNetwork.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/widgets/Button.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using Quorvel::Standard::CommonUI;
using Quorvel::Standard::DesktopAdNetwork;

// Open replaces the session of the base fixture by one that starts at an ad page, and then finds
// the ad network and the panel in the new scene. The tests act through Click and PageButton and
// read the outcome from the page's State text and the network's own objects.
class GalleryAdPages : public GalleryRun {
protected:
    /// Opens `page` on a device that is online, so the overlay's caution can show.
    void Open(const std::string& page) {
        // Ends the running session before another is started on the same store. The pointers into
        // its scene are stale from here on, which is why menu, ads and panel are all looked up
        // anew below.
        session.reset();
        Game::SessionSettings settings = GallerySettings(SINKHOLE_CONTENT_DIR, store.get());
        settings.device.online = true;
        auto started = StartGallery(settings, page);
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        menu = Scene().FindObjectOfType<GalleryMenu>(true);
        ASSERT_NE(menu, nullptr);
        session->Step();
        session->Step();
        ads = Scene().FindObjectOfType<DesktopAdNetwork>();
        panel = Scene().FindObjectOfType<AdPanel>();
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(panel, nullptr);
    }

    // Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, where a product a
    // hair under a whole number would otherwise lose one: 5 s gives 300.5, cut to 300.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) session->Step();
    }
    // Builds the path from the name of the open page, so it serves every ad page but needs one to
    // be open.
    std::string State() { return TextOf("Page/" + menu->OpenPage() + "/State"); }
    Engine::SceneObject& PageButton(const std::string& name) { return Find("Page/" + menu->OpenPage() + "/" + name); }

    // Both point into the session's scene and are valid only until the session is replaced or
    // ends.
    DesktopAdNetwork* ads = nullptr;
    AdPanel* panel = nullptr;
};

TEST_F(GalleryAdPages, TheInterstitialPageOpensWithTheAdAndItsCloseButtonEndsIt) {
    ASSERT_NO_FATAL_FAILURE(Open("FrameworkAdInterstitial"));
    ASSERT_TRUE(ads->FullScreenShown());
    // Long enough for the close button to have appeared, which the next check makes sure of before
    // clicking it.
    Seconds(5.0f);
    ASSERT_TRUE(ads->closeButton->Object().ActiveInHierarchy());
    Click(ads->closeButton->Object());
    session->Step();
    EXPECT_FALSE(ads->FullScreenShown());
    EXPECT_EQ(State(), "Interstitials closed: 1");
    Click(PageButton("ShowButton"));
    EXPECT_TRUE(ads->FullScreenShown()) << "the button shows another";
}

// Two ads run in one session: the first is watched for 5 s and closed, the second is skipped at
// once. The count has to go to 1 and stay there, while the line about the last ad changes both
// times.
TEST_F(GalleryAdPages, TheRewardedPageGrantsACoinOnlyForAnAdWatchedToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Open("FrameworkAdRewarded"));
    ASSERT_TRUE(ads->FullScreenShown());
    Seconds(5.0f);
    Click(ads->closeButton->Object());
    session->Step();
    EXPECT_EQ(State(), "Coins: 1\nLast rewarded ad: reward granted, +1 coin");

    Click(PageButton("ShowButton"));
    ASSERT_TRUE(ads->FullScreenShown());
    Click(ads->skipButton->Object());
    session->Step();
    EXPECT_FALSE(ads->FullScreenShown());
    EXPECT_EQ(State(), "Coins: 1\nLast rewarded ad: closed without the reward");
    // A skipped ad and a missing ad both end without a reward, but only the missing one may raise
    // the caution.
    const CommonUI* overlay = Engine::ServiceSlot<CommonUI>::Get(session->Context());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->cautionScreen->Object().ActiveInHierarchy()) << "an ad was there: no caution";
}

TEST_F(GalleryAdPages, TheBannerPageShowsTheStripAndItsHideButtonHidesIt) {
    ASSERT_NO_FATAL_FAILURE(Open("FrameworkAdBanner"));
    EXPECT_TRUE(ads->banner->ActiveInHierarchy());
    EXPECT_EQ(State(), "Banner: shown");
    Click(PageButton("HideButton"));
    EXPECT_FALSE(ads->banner->ActiveInHierarchy());
    EXPECT_EQ(State(), "Banner: hidden");
}

// Nothing is clicked here: the page asks for its ad as it opens, so the caution is already up
// after the frames that Open runs. The coins are checked both in the panel and in the text it
// shows.
TEST_F(GalleryAdPages, TheNoFillPageRaisesTheNoAdvertisingCautionAndGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(Open("FrameworkAdNoFill"));
    const CommonUI* overlay = Engine::ServiceSlot<CommonUI>::Get(session->Context());
    ASSERT_NE(overlay, nullptr);
    const Quorvel::Standard::CautionScreen& caution = *overlay->cautionScreen;
    ASSERT_TRUE(caution.Object().ActiveInHierarchy());
    EXPECT_EQ(caution.head->GetText(), CommonUI::adCautionHead);
    EXPECT_FALSE(ads->FullScreenShown());
    EXPECT_EQ(panel->Coins(), 0);
    EXPECT_EQ(State(), "Coins: 0\nLast rewarded ad: no ad to show");
}

}  // namespace
}  // namespace Gallery
