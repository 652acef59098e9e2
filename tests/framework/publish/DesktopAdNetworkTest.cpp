// The desktop ad network of the shipped template behind the facade: loading,
// the full-screen placements with their countdown and buttons clicked through
// the event system, the reward, no fill, a failed showing and the banner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/publish/StandardPublishComponents.h"
#include "framework/publish/desktop/DesktopAdNetwork.h"
#include "framework/ui/art/StandardArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::AdManager;
using Quorvel::Standard::DesktopAdNetwork;

namespace {

using Events = std::vector<std::string>;

class DesktopAds : public Testing::StandardUiFixture {
protected:
    // Registers the publish components and the art before any test instantiates the shipped
    // template.
    DesktopAds() {
        Quorvel::Standard::RegisterStandardPublishComponents();
        Quorvel::Standard::StandardArt::Register(context);
    }

    /// The shipped network after its first frame and `loadSeconds` more.
    DesktopAdNetwork& MakeNetwork(float loadSeconds = 1.0f) {
        // Clicks are delivered through the event system, so the scene needs one before the buttons
        // can react.
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        Result<TemplateRef> loaded = library.Get("DesktopAdNetwork");
        // Throws because gtest's ASSERT macros need a function returning void, and this one
        // returns a reference.
        if (!loaded) throw std::runtime_error(loaded.ErrorText());
        network = scene.Instantiate(*loaded.Value()->Root()).GetComponent<DesktopAdNetwork>();
        if (!network) throw std::runtime_error("the template has no DesktopAdNetwork");
        Frame();
        Seconds(loadSeconds);
        return *network;
    }

    // Frames run at 60 a second. Adding 0.5 rounds to the nearest frame instead of cutting off, so
    // 0.9 s gives 54 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// Presses and releases the pointer over the centre of `element`, a frame each.
    void Click(const Component& element) {
        Vec2 centre(0.0f);
        // Averages the four corners by adding a quarter of each: (0,0), (0,10), (20,10) and (20,0)
        // give (10,5).
        for (const Vec3& c : element.Object().GetComponent<RectTransform>()->WorldCorners()) centre += Vec2(c.x, c.y) * 0.25f;
        input.QueuePointerDown(centre);
        Frame();
        input.QueuePointerUp(centre);
        Frame();
    }

    // Null counts as not shown, and so does an element whose own object is active under an
    // inactive parent.
    static bool Shown(const Component* element) { return element && element->Object().ActiveInHierarchy(); }
    static bool Shown(const SceneObject* object) { return object && object->ActiveInHierarchy(); }
    // Hidden text reads as empty, so comparing with a non-empty string also proves that the text
    // is visible.
    std::string TextOf(const Text* text) const { return Shown(text) ? text->GetText() : std::string(); }

    Callback<> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    ContentLibrary library{SINKHOLE_CONTENT_DIR};
    DesktopAdNetwork* network = nullptr;
    Events events;
};

}  // namespace

TEST_F(DesktopAds, AnInterstitialCountsDownInRealTimeThenItsCloseButtonClosesIt) {
    DesktopAdNetwork& ads = MakeNetwork(0.5f);
    AdManager::ShowInterstitialAd(Note("too early"));
    EXPECT_EQ(events, (Events{"too early"})) << "still loading: closed at once";
    // 0.5 s and 0.6 s together pass the one second that loading takes.
    Seconds(0.6f);
    events.clear();

    // The ad must already be loaded here, because only the countdown is being tested with time
    // stopped.
    Time::SetTimeScale(0.0f);  // a paused game does not hold the countdown
    AdManager::ShowInterstitialAd(Note("closed"));
    ASSERT_TRUE(ads.FullScreenShown());
    EXPECT_TRUE(Shown(ads.fullScreen.Get()));
    EXPECT_EQ(TextOf(ads.countdownText.Get()), "Close in 5");
    EXPECT_FALSE(Shown(ads.closeButton.Get()));
    EXPECT_FALSE(Shown(ads.skipButton.Get())) << "an interstitial cannot be skipped";
    EXPECT_FALSE(Shown(ads.rewardText.Get()));
    Seconds(1.0f);
    EXPECT_EQ(TextOf(ads.countdownText.Get()), "Close in 4");
    // One second and four more use up the countdown of 5, at which point the close button replaces
    // the text.
    Seconds(4.0f);
    EXPECT_TRUE(ads.WatchedToEnd());
    EXPECT_FALSE(Shown(ads.countdownText.Get()));
    ASSERT_TRUE(Shown(ads.closeButton.Get()));
    EXPECT_TRUE(events.empty());

    Click(*ads.closeButton);
    EXPECT_FALSE(Shown(ads.fullScreen.Get()));
    EXPECT_EQ(events, (Events{"closed"}));
    // The early call asks whether an ad is loaded and goes no further; the second asks again and
    // then shows it.
    EXPECT_EQ(ads.Calls(), (Events{"IsInterstitialAdLoaded", "IsInterstitialAdLoaded", "ShowInterstitialAd"}));
}

TEST_F(DesktopAds, ARewardedAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool rewardGranted;
        bool skip;
        Events expected;
        const char* rewardLine;
    };
    // Separates the two conditions for a reward: watching to the end and the network granting it.
    // Missing either one leaves only the close callback.
    const Case cases[] = {
        {"watched to the end", true, false, {"close", "finish"}, "Reward earned"},
        {"skipped", true, true, {"close"}, "Watch to the end to earn the reward"},
        {"watched, no reward granted", false, false, {"close"}, "No reward this time"},
    };
    DesktopAdNetwork& ads = MakeNetwork();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ads.rewardGranted = c.rewardGranted;
        // Needed from the second round on, because the previous showing used up the loaded ad.
        Seconds(1.0f);  // the next ad loads
        AdManager::ShowRewardedAd(Note("finish"), Note("close"));
        ASSERT_TRUE(ads.FullScreenShown());
        EXPECT_EQ(TextOf(ads.countdownText.Get()), "Reward in 5");
        ASSERT_TRUE(Shown(ads.skipButton.Get()));
        if (c.skip) {
            // Skips with three seconds left, while the reward line still asks the player to keep
            // watching.
            Seconds(2.0f);
            EXPECT_EQ(TextOf(ads.rewardText.Get()), c.rewardLine);
            Click(*ads.skipButton);
        } else {
            Seconds(5.0f);
            EXPECT_EQ(TextOf(ads.rewardText.Get()), c.rewardLine);
            EXPECT_FALSE(Shown(ads.skipButton.Get()));
            Click(*ads.closeButton);
        }
        EXPECT_FALSE(ads.FullScreenShown());
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(DesktopAds, AnotherShowingWaitsForTheNextAdToLoad) {
    DesktopAdNetwork& ads = MakeNetwork();
    AdManager::ShowInterstitialAd(Note("first"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded while up"));
    // The rewarded call closes at once because the interstitial is on screen, and its finish
    // callback does not run.
    EXPECT_EQ(events, (Events{"rewarded while up"})) << "one full-screen ad at a time";
    Seconds(5.0f);
    Click(*ads.closeButton);
    // Called right after the close, before a new ad has loaded, so it too closes at once. After
    // another second an ad is ready and the last call shows it.
    AdManager::ShowInterstitialAd(Note("reloading"));
    EXPECT_EQ(events, (Events{"rewarded while up", "first", "reloading"}));
    Seconds(1.0f);
    AdManager::ShowInterstitialAd(Note("second"));
    EXPECT_TRUE(ads.FullScreenShown());
}

TEST_F(DesktopAds, WithNoFillNothingEverShows) {
    // Repeats the steps of MakeNetwork instead of calling it, because that runs frames before
    // returning and fill has to be off before the first one.
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    Result<TemplateRef> loaded = library.Get("DesktopAdNetwork");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    SceneObject& object = scene.Instantiate(*loaded.Value()->Root());
    network = object.GetComponent<DesktopAdNetwork>();
    network->fill = false;
    Seconds(2.0f);
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    AdManager::ShowBannerAd();
    // Long enough for several of the banner's one-second checks, none of which may find an ad.
    Seconds(3.0f);
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    EXPECT_FALSE(network->FullScreenShown());
    EXPECT_FALSE(Shown(network->banner.Get()));
}

TEST_F(DesktopAds, AShowingThatFailsReportsItsCloseFromTheNetworkThread) {
    DesktopAdNetwork& ads = MakeNetwork();
    ads.failToShow = true;
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    EXPECT_FALSE(ads.FullScreenShown());
    // Both calls have returned without their callbacks. The frame below runs the two closes, and
    // the finish callback is left out because the ad was never watched.
    EXPECT_TRUE(events.empty()) << "a failure is reported later, on the network's thread";
    Frame();
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "failed to show"), 2);
}

TEST_F(DesktopAds, TheBannerShowsOnceLoadedAndHides) {
    DesktopAdNetwork& ads = MakeNetwork(0.5f);
    AdManager::ShowBannerAd();
    EXPECT_FALSE(Shown(ads.banner.Get())) << "still loading";
    // The banner loads about 0.5 s after the call, but the facade checks again only a full second
    // after it. At 0.9 s it is loaded and still hidden; the 0.2 s below pass that check.
    Seconds(0.9f);
    EXPECT_FALSE(Shown(ads.banner.Get())) << "loaded, and not checked again yet";
    Seconds(0.2f);
    EXPECT_TRUE(Shown(ads.banner.Get()));
    AdManager::HideBannerAd();
    EXPECT_FALSE(Shown(ads.banner.Get()));
    // Exactly two load checks: the one made by the call and the one a second later that found the
    // banner.
    EXPECT_EQ(ads.Calls(), (Events{"IsBannerAdLoaded", "IsBannerAdLoaded", "ShowBannerAdDetail", "HideBannerAdDetail"}));
}
