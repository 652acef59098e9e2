#pragma once
// An advertising network of our own for the desktop, behind the AdManager
// facade. It shows the maker's house advert in three placements drawn with the
// UI toolkit: an interstitial and a rewarded full-screen overlay, each with a
// countdown after which a close button appears (the rewarded one can be
// skipped before, without the reward), and a banner strip at the bottom.
//
// Each placement "loads" in `loadDelay` real seconds from the first frame and
// again after each showing; with `fill` off the network has no ad at all (the
// "no advertising" case). `failToShow` makes every full-screen showing fail at
// once; `rewardGranted` off withholds the reward even when the rewarded ad was
// watched to the end. The countdown runs in real time, so a paused game does
// not hold it.
//
// The outcome of a showing is reported on a thread of the network's own, as a
// real network reports: a close click posts the report, which sets
// FinishRewardedAd (when the reward was earned) and then the close flag. The
// network hands the reports of a frame to its thread at its next update and
// waits for them there, before the facade polls: the game sees a close
// within a frame of it, never inside the call that showed the ad, and a run
// repeats exactly. Every call the facade makes is recorded,
// in order, for tests to read.
//
// The template names the overlay's parts; any left out is skipped.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/publish/AdManager.h"
#include "framework/publish/desktop/AdReportWorker.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/core/Routine.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {

class DesktopAdNetwork final : public AdManager {
public:
    static constexpr std::string_view TypeName = "DesktopAdNetwork";

    /// False: the network never has an ad ("no fill").
    bool fill;
    /// Real seconds a placement takes to load; 0 loads at once.
    float loadDelay;
    /// Real seconds of the full-screen countdown before the close button appears.
    float closeDelay;
    /// Whether a rewarded ad watched to the end grants its reward.
    bool rewardGranted;
    /// True: every full-screen showing fails at once (reported as a close).
    bool failToShow;

    /// The full-screen overlay, shown while an interstitial or rewarded ad is up.
    Engine::Ref<Engine::SceneObject> fullScreen;
    Engine::Ref<Engine::Text> countdownText;
    /// The rewarded placement's line about its reward; hidden for an interstitial.
    Engine::Ref<Engine::Text> rewardText;
    /// Appears when the countdown ends; closes the ad.
    Engine::Ref<Engine::Button> closeButton;
    /// Shown on a rewarded ad until its countdown ends; closes it without the reward.
    Engine::Ref<Engine::Button> skipButton;
    /// The banner strip.
    Engine::Ref<Engine::SceneObject> banner;

    static void Describe(Engine::FieldList<DesktopAdNetwork>& f);

    /// Takes the facade's instance (AdManager::Awake first), hides the
    /// overlay and the banner, hooks the buttons and starts the report thread.
    void Awake() override;
    /// Starts loading every placement.
    void Start() override;
    /// Hands the reports made since the last update to the report thread and
    /// waits until they have set their flags.
    void Update() override;
    /// Ends the report thread after the reports still posted have run.
    void OnDestroy() override;

    /// True while an interstitial or a rewarded ad covers the screen.
    [[nodiscard]] bool FullScreenShown() const;
    /// True once the countdown of the ad on the screen has ended.
    [[nodiscard]] bool WatchedToEnd() const { return watchedToEnd; }
    /// The facade's calls so far, by operation name ("IsInterstitialAdLoaded", ...).
    [[nodiscard]] const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }

    /// The close button's action: closes the ad on the screen, with the
    /// reward when it is a rewarded ad watched to the end and rewardGranted.
    void OnClickCloseButton();
    /// The skip button's action: closes a rewarded ad without the reward.
    void OnClickSkipButton();

protected:
    bool IsInterstitialAdLoaded() override;
    void ShowInterstitialAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd() override;
    bool IsBannerAdLoaded() override;
    void ShowBannerAdDetail() override;
    void HideBannerAdDetail() override;

private:
    enum class Showing { None, Interstitial, Rewarded };
    struct Placement {
        bool loaded = false;
        Engine::RoutineHandle loadRoutine;
    };

    void Record(std::string_view call) { calls.emplace_back(call); }
    void Load(Placement& placement);
    void Open(Showing kind);
    /// Hides the overlay and reports the close of the ad that was on it.
    void Close(bool withReward);
    void Report(std::function<void()> report);

    Engine::Routine LoadRoutine(Placement& placement);
    Engine::Routine CountdownRoutine();

    Placement interstitial;
    Placement rewarded;
    Placement bannerAd;
    Showing showing = Showing::None;
    bool watchedToEnd = false;
    Engine::RoutineHandle countdownRoutine;
    std::vector<std::string> calls;
    std::unique_ptr<AdReportWorker> reports;
    /// Reports made on the main loop, not yet handed to the thread.
    std::vector<std::function<void()>> unsent;
};

}  // namespace Quorvel::Standard
