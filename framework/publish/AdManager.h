#pragma once
// The facade between the game and an advertising network. The game asks for
// an interstitial, a rewarded or a banner ad through the static operations and
// gets its callbacks when the ad is over; a concrete subclass (one per ad
// network) loads and shows the ads and reports back only through the three
// static flags. The facade polls the flags in routines of the instance, so the
// game's callbacks always run on the main loop, one frame after a flag is set
// at the earliest (or inside the call, when the flag is already set then).
//
// With no instance (no network plugged in) every show runs its close action
// at once and nothing is logged; the banner calls do nothing.
//
// The flags may be set from any thread the network reports on. A subclass
// stores FinishRewardedAd before CloseRewardedAd: the close is stored with
// release and loaded with acquire, so once the facade sees the close it also
// sees the reward that came before it.
//
// A subclass runs AdManager::Awake first in its own Awake, and sets the close
// flag of a showing after the ad was closed and also after it failed to show.

#include <atomic>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class AdManager : public Engine::SingletonComponent<AdManager> {
public:
    /// When true the facade writes its flow messages to the log.
    bool showFlow = false;
    /// Real seconds a showing may last before it counts as closed without a
    /// reward (for a network that never reports a close); 0 waits for ever.
    float closeTimeout = 0.0f;

    static void Describe(Engine::FieldList<AdManager>& f);

    /// True once the interstitial being shown has been closed (or failed).
    [[nodiscard]] static bool CloseInterstitialAd();
    /// True once the user has earned the reward of the rewarded ad being shown.
    [[nodiscard]] static bool FinishRewardedAd();
    /// True once the rewarded ad being shown has been closed (or failed).
    [[nodiscard]] static bool CloseRewardedAd();

    /// Shows an interstitial when one is ready; `closeAction` (may be empty)
    /// runs when it is over, or at once when none can be shown. Earlier
    /// interstitials still waiting keep waiting: each close action runs.
    static void ShowInterstitialAd(Engine::Callback<> closeAction);
    /// Shows a rewarded ad when one is ready; `closeAction` runs when it is
    /// closed, then `finishAction` if the reward was earned. When none can be
    /// shown only `closeAction` runs, at once. A later call replaces the
    /// waiting of an earlier one, whose callbacks then never run.
    static void ShowRewardedAd(Engine::Callback<> finishAction, Engine::Callback<> closeAction);
    /// Shows the banner as soon as the network has one, checking once a
    /// second of game time; a second call restarts the waiting.
    static void ShowBannerAd();
    /// Stops waiting for a banner and hides the banner.
    static void HideBannerAd();

    /// Takes the instance's place (a second copy deactivates itself).
    void Awake() override;

protected:
    // Set by the subclass when its network reports; any thread.
    static void SetCloseInterstitialAd(bool value);
    static void SetFinishRewardedAd(bool value);
    static void SetCloseRewardedAd(bool value);

    // The network's part, called on the main loop only.
    /// Whether an interstitial is ready to show now.
    virtual bool IsInterstitialAdLoaded() = 0;
    /// Shows the ready interstitial; sets CloseInterstitialAd when it is closed or fails.
    virtual void ShowInterstitialAd() = 0;
    /// Whether a rewarded ad is ready to show now.
    virtual bool IsRewardedAdLoaded() = 0;
    /// Shows the ready rewarded ad; sets FinishRewardedAd when the reward is
    /// earned, then CloseRewardedAd when it is closed or fails.
    virtual void ShowRewardedAd() = 0;
    /// Whether a banner is ready to show now.
    virtual bool IsBannerAdLoaded() = 0;
    virtual void ShowBannerAdDetail() = 0;
    virtual void HideBannerAdDetail() = 0;

private:
    /// Writes `message` when an instance exists and its showFlow is on.
    static void PrintLog(std::string_view message);
    /// The instance while its object is active: a routine can run on it.
    static AdManager* LiveInstance();

    /// True once `closeTimeout` real seconds have passed since `startedAt`.
    [[nodiscard]] bool TimedOut(float startedAt) const;

    Engine::Routine CheckInterstitialAdFinishRoutine(Engine::Callback<> closeAction);
    Engine::Routine CheckRewardedAdCloseRoutine(Engine::Callback<> closeAction, Engine::Callback<> finishAction);
    Engine::Routine ShowBannerAdRoutine();

    static std::atomic<bool> closeInterstitialAd;
    static std::atomic<bool> finishRewardedAd;
    static std::atomic<bool> closeRewardedAd;
    /// The one rewarded waiting routine that may run at a time.
    static Engine::RoutineHandle checkRewardedAdCloseRoutine;
    /// The one banner waiting routine.
    Engine::RoutineHandle showBannerAdRoutine;
};

}  // namespace Quorvel::Standard
