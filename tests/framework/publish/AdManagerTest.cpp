// The advertising facade against a network the test drives: what runs when,
// in which order, what is logged, and the flags written from another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/publish/AdManager.h"
#include "platform/core/Time.h"
#include "tests/common/SceneFixture.h"
#include "tests/framework/publish/ScriptedAdNetwork.h"

using namespace Engine;
using Quorvel::Standard::AdManager;
using Testing::ScriptedAdNetwork;

namespace {

class AdFacade : public Testing::SceneFixture {
protected:
    // Points `network` at the newest component. While an earlier network is alive the new one
    // deactivates itself, so a test that loops destroys its network before making the next.
    ScriptedAdNetwork& MakeNetwork(bool showFlow = false) {
        SceneObject& object = scene.CreateObject("Ads");
        auto* made = object.AddComponent<ScriptedAdNetwork>();
        made->showFlow = showFlow;
        network = made;
        return *made;
    }

    /// A callback that appends `what` to the events.
    Callback<> Note(std::string what) {
        // Copies the text but holds the fixture by pointer, so the callback must not run after the
        // test ends.
        return [this, what] { events.push_back(what); };
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const LogCapture::Line& line : log.Lines()) messages.push_back(line.message);
        return messages;
    }

    ScriptedAdNetwork* network = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(AdFacade, WithoutANetworkEveryShowClosesAtOnceSilentlyAndNeverRewards) {
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("rewarded"), Note("rewarded closed"));
    AdManager::ShowBannerAd();
    AdManager::HideBannerAd();
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    // A few frames show that nothing was deferred: neither a late reward nor a second close.
    Frames(3);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdFacade, NothingReadyClosesAtOnceWithoutShowing) {
    ScriptedAdNetwork& ads = MakeNetwork(true);
    ads.interstitialReady = false;
    ads.rewardedReady = false;
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("rewarded"), Note("rewarded closed"));
    // No frame has run yet, so both closes happened inside the calls. Only the "A" lines are
    // logged, since "B" belongs to a showing that goes ahead.
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    EXPECT_EQ(ads.interstitialShows + ads.rewardedShows, 0);
    EXPECT_EQ(Messages(), (Events{"ShowInterstitialAd A", "ShowRewardedAd A"}));
}

TEST_F(AdFacade, ASuccessfulInterstitialLogsItsThreeLinesOnlyWithShowFlow) {
    for (bool showFlow : {false, true}) {
        SCOPED_TRACE(showFlow ? "showFlow on" : "showFlow off");
        log.Clear();
        events.clear();
        MakeNetwork(showFlow);
        AdManager::ShowInterstitialAd(Note("closed"));
        Frames(2);
        EXPECT_TRUE(events.empty()) << "the ad is still up";
        network->ReportInterstitialClosed();
        Frame();
        EXPECT_EQ(events, (Events{"closed"}));
        const Events flow{"ShowInterstitialAd A", "ShowInterstitialAd B", "CheckInterstitialAdFinishRoutine"};
        EXPECT_EQ(Messages(), showFlow ? flow : Events{});
        // Removes this round's network so that the one made in the next round takes charge.
        scene.DestroyImmediate(network->Object());
    }
}

TEST_F(AdFacade, ARewardedAdRunsCloseThenFinishOnlyWhenTheRewardWasEarned) {
    struct Case {
        const char* name;
        bool rewarded;
        Events expected;
        Events flow;
    };
    // The close callback runs in both cases and comes before the finish callback. The "B" line of
    // the close routine appears only when the reward was earned.
    const Case cases[] = {
        {"closed without the reward", false, {"close"}, {"ShowRewardedAd A", "ShowRewardedAd B", "CheckRewardedAdCloseRoutine A"}},
        {"closed after the reward", true, {"close", "finish"},
         {"ShowRewardedAd A", "ShowRewardedAd B", "CheckRewardedAdCloseRoutine A", "CheckRewardedAdCloseRoutine B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        events.clear();
        MakeNetwork(true);
        AdManager::ShowRewardedAd(Note("finish"), Note("close"));
        Frame();
        // Reporting only records the outcome. The waiting routine picks it up in the next frame,
        // which keeps game callbacks on the main loop.
        network->ReportRewardedClosed(c.rewarded);
        EXPECT_TRUE(events.empty()) << "the callbacks wait for the main loop";
        Frame();
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(Messages(), c.flow);
        Frames(2);
        EXPECT_EQ(events, c.expected) << "each runs once";
        scene.DestroyImmediate(network->Object());
    }
}

// Both calls reach the network, but one reported close ends the wait of the second call alone. The
// first call's close is dropped along with its reward.
TEST_F(AdFacade, ASecondRewardedCallSupersedesTheFirstWhoseCallbacksNeverRun) {
    ScriptedAdNetwork& ads = MakeNetwork();
    AdManager::ShowRewardedAd(Note("first finish"), Note("first close"));
    Frame();
    AdManager::ShowRewardedAd(Note("second finish"), Note("second close"));
    EXPECT_EQ(ads.rewardedShows, 2);
    ads.ReportRewardedClosed(true);
    Frames(3);
    EXPECT_EQ(events, (Events{"second close", "second finish"}));
}

// Unlike rewarded ads, a later interstitial call does not replace an earlier one. Both wait on the
// same close, so one report releases them, in the order of the calls.
TEST_F(AdFacade, TwoInterstitialsBeforeTheCloseBothRunTheirCloseActions) {
    ScriptedAdNetwork& ads = MakeNetwork();
    AdManager::ShowInterstitialAd(Note("first"));
    AdManager::ShowInterstitialAd(Note("second"));
    Frames(2);
    EXPECT_TRUE(events.empty());
    ads.ReportInterstitialClosed();
    Frame();
    EXPECT_EQ(events, (Events{"first", "second"}));
}

TEST_F(AdFacade, AFlagAlreadySetWhenTheWaitingStartsRunsTheCallbackInsideTheCall) {
    ScriptedAdNetwork& ads = MakeNetwork();
    ads.failInsideShow = true;
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    // Checked without stepping a frame: the network reports failure during the show call, so the
    // wait is over as it begins. The finish callback stays out because no reward was earned.
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    EXPECT_EQ(ads.interstitialShows + ads.rewardedShows, 2);
}

TEST_F(AdFacade, TheFlagsAreResetWhenAShowingStartsOnly) {
    ScriptedAdNetwork& ads = MakeNetwork();
    AdManager::ShowRewardedAd(Note("finish"), Note("close"));
    // This sets both flags, and running the callbacks in the next frame does not clear them. The
    // next ShowRewardedAd does, before its own wait, so an old close cannot end the new showing.
    ads.ReportRewardedClosed(true);
    Frame();
    EXPECT_TRUE(AdManager::CloseRewardedAd());
    EXPECT_TRUE(AdManager::FinishRewardedAd()) << "kept after the showing";
    AdManager::ShowRewardedAd(Note("finish 2"), Note("close 2"));
    EXPECT_FALSE(AdManager::CloseRewardedAd());
    EXPECT_FALSE(AdManager::FinishRewardedAd());
}

TEST_F(AdFacade, ABannerNotReadyIsCheckedOnceASecondOfGameTimeUntilItIs) {
    ScriptedAdNetwork& ads = MakeNetwork(true);
    AdManager::ShowBannerAd();
    EXPECT_EQ(ads.bannerChecks, 1) << "checked at once";
    Frames(30);  // half a second
    EXPECT_EQ(ads.bannerChecks, 1);
    // 30 + 31 = 61 frames at 60 a second, one more than a full second, so the second check is due.
    Frames(31);
    EXPECT_EQ(ads.bannerChecks, 2);
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(ads.bannerChecks, 2) << "game time holds while paused";
    Time::SetTimeScale(1.0f);
    ads.bannerReady = true;
    // With time running again and the banner ready, the third check shows it and ends the polling.
    Frames(61);
    EXPECT_EQ(ads.bannerChecks, 3);
    EXPECT_EQ(ads.bannerShows, 1);
    Frames(180);
    EXPECT_EQ(ads.bannerChecks, 3) << "shown: the checking ends";
    EXPECT_EQ(Messages(), (Events{"ShowBannerAd", "ShowBannerAdRoutine"}));
}

TEST_F(AdFacade, RepeatedBannerCallsKeepOneCheckAndABannerReadyAfterTheHideStaysHidden) {
    ScriptedAdNetwork& ads = MakeNetwork();
    AdManager::ShowBannerAd();
    AdManager::ShowBannerAd();
    AdManager::ShowBannerAd();
    // Each call checks at once, which gives three. The 61 frames that follow add one more check
    // rather than three, so the calls share a single repeating check.
    EXPECT_EQ(ads.bannerChecks, 3);
    Frames(61);
    EXPECT_EQ(ads.bannerChecks, 4) << "one check a second, not one per call";
    AdManager::HideBannerAd();
    EXPECT_EQ(ads.bannerHides, 1);
    ads.bannerReady = true;
    // The hide also cancels the pending check. Otherwise the banner that has just become ready
    // would appear within the next second.
    Frames(180);
    EXPECT_EQ(ads.bannerChecks, 4);
    EXPECT_EQ(ads.bannerShows, 0);
}

TEST_F(AdFacade, ANetworkThatNeverReportsACloseTimesOutInRealTimeWithoutTheReward) {
    ScriptedAdNetwork& ads = MakeNetwork();
    ads.closeTimeout = 2.0f;
    Time::SetTimeScale(0.0f);  // a paused game does not hold the timeout
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    // 110 frames are about 1.83 s, still inside the 2 s limit; the 15 below bring it to about 2.08
    // s.
    Frames(110);
    EXPECT_TRUE(events.empty());
    // A reward without a close is not paid out: the timeout runs only the close callback.
    ads.ReportRewardOnly();  // the reward, then never the close
    Frames(15);
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    // One warning for the interstitial and one for the rewarded ad.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no close within 2"), 2);
    ads.ReportInterstitialClosed();
    ads.ReportRewardedClosed(true);
    Frames(3);
    EXPECT_EQ(events.size(), 2u) << "a late report runs nothing";
}

TEST_F(AdFacade, NoTimeoutWaitsForTheClose) {
    ScriptedAdNetwork& ads = MakeNetwork();
    // closeTimeout is left as the component sets it, so nothing but the report may end this wait.
    AdManager::ShowInterstitialAd(Note("closed"));
    Frames(600, 0.5f);
    EXPECT_TRUE(events.empty());
    ads.ReportInterstitialClosed();
    Frame();
    EXPECT_EQ(events, (Events{"closed"}));
}

TEST_F(AdFacade, ANetworkDestroyedDuringAShowingRunsNoneOfItsCallbacks) {
    ScriptedAdNetwork& ads = MakeNetwork();
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    // Both outcomes are already recorded, but no frame has passed to act on them. Destroying the
    // network ends the waiting routines, so even a finished showing runs no callback.
    ads.ReportRewardedClosed(true);
    ads.ReportInterstitialClosed();
    scene.DestroyImmediate(ads.Object());
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AdManager::Instance(), nullptr);
}

TEST_F(AdFacade, AnInactiveNetworkCountsAsNoneSoTheGameIsNotLeftWaiting) {
    ScriptedAdNetwork& ads = MakeNetwork();
    ads.Object().SetActive(false);
    AdManager::ShowInterstitialAd(Note("interstitial closed"));
    AdManager::ShowRewardedAd(Note("finish"), Note("rewarded closed"));
    AdManager::ShowBannerAd();
    EXPECT_EQ(events, (Events{"interstitial closed", "rewarded closed"}));
    // The banner is included too: an inactive network is not even asked whether one is loaded.
    EXPECT_EQ(ads.interstitialShows + ads.rewardedShows + ads.bannerChecks, 0);
}

TEST_F(AdFacade, ASecondNetworkDeactivatesItselfAndTheFirstStaysInCharge) {
    ScriptedAdNetwork& first = MakeNetwork();
    ScriptedAdNetwork& second = MakeNetwork();
    EXPECT_EQ(AdManager::Instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
}

// The two threads take turns. The main thread starts a showing, which resets the flags, and then
// publishes its number; the network thread reports that number once. The main thread waits for the
// close before starting the next showing, so a report never overlaps a reset. The reward must
// therefore be visible as soon as the close is, or seenWithoutReward rises.
TEST_F(AdFacade, ARewardStoredOnAnotherThreadIsSeenWheneverItsCloseIsSeen) {
    ScriptedAdNetwork& ads = MakeNetwork();
    constexpr int Showings = 5000;
    // The showing the network thread is to report; it reports each one once.
    std::atomic<int> showing{0};
    std::thread network([&] {
        for (int reported = 1; reported <= Showings; ++reported) {
            // Spins until its number is published. The acquire pairs with the release store below,
            // so the flag reset in ShowRewardedAd is seen before the report.
            while (showing.load(std::memory_order_acquire) != reported) {
            }
            ads.ReportRewardedClosed(true);
        }
    });
    int seenWithoutReward = 0;
    for (int i = 1; i <= Showings; ++i) {
        AdManager::ShowRewardedAd(Note("finish"), Note("close"));
        showing.store(i, std::memory_order_release);
        // Read as the facade reads: the close first, then the reward.
        while (!AdManager::CloseRewardedAd()) {
        }
        if (!AdManager::FinishRewardedAd()) ++seenWithoutReward;
    }
    // Every showing has been reported by now, so the thread's loop ends. A std::thread destroyed
    // while still joinable would terminate the program.
    network.join();
    EXPECT_EQ(seenWithoutReward, 0);
    // No frame ran during the loop, and each call superseded the one before, so one pair of
    // callbacks is left to run.
    Frame();
    EXPECT_EQ(events, (Events{"close", "finish"})) << "only the last showing's routine was still waiting";
}
