#pragma once
// An ad network that a test drives by hand, for the facade's contract: it
// answers "loaded" as the test says, counts the calls it gets, and reports
// the outcome of a showing when the test tells it to (from the test's thread
// or any other).

#include <string_view>

#include "framework/publish/AdManager.h"

namespace Testing {

class ScriptedAdNetwork final : public Quorvel::Standard::AdManager {
public:
    static constexpr std::string_view TypeName = "ScriptedAdNetwork";
    static void Describe(Engine::FieldList<ScriptedAdNetwork>& f) { f.Base<AdManager>(); }

    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerReady = false;
    /// Reports a close from inside the show call, as a network that fails at once.
    bool failInsideShow = false;

    int interstitialShows = 0;
    int rewardedShows = 0;
    int bannerChecks = 0;
    int bannerShows = 0;
    int bannerHides = 0;

    void ReportInterstitialClosed() { SetCloseInterstitialAd(true); }
    void ReportRewardOnly() { SetFinishRewardedAd(true); }
    /// Stores the reward first when there is one, then the close.
    void ReportRewardedClosed(bool rewarded) {
        if (rewarded) SetFinishRewardedAd(true);
        SetCloseRewardedAd(true);
    }

protected:
    bool IsInterstitialAdLoaded() override { return interstitialReady; }
    void ShowInterstitialAd() override {
        ++interstitialShows;
        if (failInsideShow) ReportInterstitialClosed();
    }
    bool IsRewardedAdLoaded() override { return rewardedReady; }
    void ShowRewardedAd() override {
        ++rewardedShows;
        if (failInsideShow) ReportRewardedClosed(false);
    }
    bool IsBannerAdLoaded() override {
        ++bannerChecks;
        return bannerReady;
    }
    void ShowBannerAdDetail() override { ++bannerShows; }
    void HideBannerAdDetail() override { ++bannerHides; }
};

}  // namespace Testing
