/*
 * Plays a pretend ad from opening to reported close. Open raises the overlay and starts the
 * countdown, a button click leads to Close, and Close hides the overlay, reloads the placement and
 * queues a report. Reports gather in unsent on the main loop until Update posts them to the worker
 * and waits for it. The showing field ties the parts together: it decides which ad the countdown
 * and the buttons act on, and it blocks the full-screen load queries while an ad is up.
 */
#include "framework/publish/desktop/DesktopAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

constexpr std::string_view WatchForReward = "Watch to the end to earn the reward";
constexpr std::string_view RewardEarned = "Reward earned";
constexpr std::string_view NoReward = "No reward this time";

/// Shows `text` exactly when there is a value for it, and writes the value.
void SetText(Text* text, std::string_view value) {
    if (!text) return;
    text->Object().SetActive(!value.empty());
    if (!value.empty()) text->SetText(std::string(value));
}

void SetShown(Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void DesktopAdNetwork::Describe(FieldList<DesktopAdNetwork>& f) {
    f.Base<AdManager>();
    f.Field("fill", &DesktopAdNetwork::fill, true);
    f.Field("loadDelay", &DesktopAdNetwork::loadDelay, 1.0f).Range(0.0f, 600.0f);
    f.Field("closeDelay", &DesktopAdNetwork::closeDelay, 5.0f).Range(0.0f, 600.0f);
    f.Field("rewardGranted", &DesktopAdNetwork::rewardGranted, true);
    f.Field("failToShow", &DesktopAdNetwork::failToShow, false);
    f.Field("fullScreen", &DesktopAdNetwork::fullScreen);
    f.Field("countdownText", &DesktopAdNetwork::countdownText);
    f.Field("rewardText", &DesktopAdNetwork::rewardText);
    f.Field("closeButton", &DesktopAdNetwork::closeButton);
    f.Field("skipButton", &DesktopAdNetwork::skipButton);
    f.Field("banner", &DesktopAdNetwork::banner);
}

void DesktopAdNetwork::Awake() {
    AdManager::Awake();
    // A second network that did not become the instance stops here, so it neither hooks the
    // buttons nor starts a thread.
    if (Instance() != this) return;
    if (SceneObject* overlay = fullScreen.Get()) overlay->SetActive(false);
    if (SceneObject* strip = banner.Get()) strip->SetActive(false);
    if (Button* button = closeButton.Get()) button->OnClick().Add(*this, &DesktopAdNetwork::OnClickCloseButton);
    if (Button* button = skipButton.Get()) button->OnClick().Add(*this, &DesktopAdNetwork::OnClickSkipButton);
    reports = std::make_unique<AdReportWorker>();
}

void DesktopAdNetwork::Start() {
    Load(interstitial);
    Load(rewarded);
    Load(bannerAd);
}

void DesktopAdNetwork::OnDestroy() {
    // Destroying the worker runs the posted reports to their end, so this comes before the base
    // class is torn down. On a network that never started a worker the reset does nothing.
    reports.reset();
    AdManager::OnDestroy();
}

bool DesktopAdNetwork::FullScreenShown() const { return showing != Showing::None; }

void DesktopAdNetwork::Update() {
    // In a frame without reports the worker's lock is not touched at all.
    if (unsent.empty()) return;
    for (std::function<void()>& report : unsent) reports->Post(std::move(report));
    unsent.clear();
    // Waiting here is what makes the timing repeatable: once Update returns, the flags of this
    // batch are set, whatever the speed of the thread.
    reports->Drain();
}

void DesktopAdNetwork::Report(std::function<void()> report) { unsent.push_back(std::move(report)); }

void DesktopAdNetwork::Load(Placement& placement) {
    placement.loaded = false;
    if (loadDelay <= 0.0f) {
        placement.loaded = true;
        return;
    }
    BehaviourExtensions::RestartRoutine(*this, placement.loadRoutine, LoadRoutine(placement));
}

// The placement is held by reference across the wait. That works because the placements are
// members of the component that runs the routine; a local one would be gone by then.
Routine DesktopAdNetwork::LoadRoutine(Placement& placement) {
    co_await WaitForSecondsRealtime(loadDelay);
    placement.loaded = true;
}

bool DesktopAdNetwork::IsInterstitialAdLoaded() {
    Record("IsInterstitialAdLoaded");
    // Being loaded is not enough: an interstitial can be ready while a rewarded ad is still up,
    // and the two share one overlay. The banner has its own strip, so its query leaves this test
    // out.
    return fill && interstitial.loaded && showing == Showing::None;
}

bool DesktopAdNetwork::IsRewardedAdLoaded() {
    Record("IsRewardedAdLoaded");
    return fill && rewarded.loaded && showing == Showing::None;
}

bool DesktopAdNetwork::IsBannerAdLoaded() {
    Record("IsBannerAdLoaded");
    return fill && bannerAd.loaded;
}

void DesktopAdNetwork::ShowInterstitialAd() {
    Record("ShowInterstitialAd");
    Open(Showing::Interstitial);
}

void DesktopAdNetwork::ShowRewardedAd() {
    Record("ShowRewardedAd");
    Open(Showing::Rewarded);
}

void DesktopAdNetwork::ShowBannerAdDetail() {
    Record("ShowBannerAdDetail");
    if (SceneObject* strip = banner.Get()) strip->SetActive(true);
}

void DesktopAdNetwork::HideBannerAdDetail() {
    Record("HideBannerAdDetail");
    if (SceneObject* strip = banner.Get()) strip->SetActive(false);
}

// Tests neither loaded nor showing, so a caller asks the matching load query first.
void DesktopAdNetwork::Open(Showing kind) {
    Placement& placement = kind == Showing::Interstitial ? interstitial : rewarded;
    if (failToShow) {
        Log::Warning("DesktopAdNetwork: the ", kind == Showing::Interstitial ? "interstitial" : "rewarded ad",
                     " failed to show (failToShow is set)");
        Load(placement);
        // The lambda runs on the worker after Open has returned, so it captures kind by value.
        // Since showing was never set, the overlay stays down and the caller still gets its close
        // flag, without a reward.
        Report([kind] {
            if (kind == Showing::Interstitial) SetCloseInterstitialAd(true);
            else SetCloseRewardedAd(true);
        });
        return;
    }
    // The ad is used up here, but the next load starts only in Close, so loadDelay counts from the
    // end of the showing.
    placement.loaded = false;
    showing = kind;
    watchedToEnd = false;
    SetText(rewardText.Get(), kind == Showing::Rewarded ? WatchForReward : std::string_view());
    SetShown(closeButton.Get(), false);
    SetShown(skipButton.Get(), kind == Showing::Rewarded);
    if (SceneObject* overlay = fullScreen.Get()) overlay->SetActive(true);
    // Comes after showing is set, because the countdown picks its wording from it.
    BehaviourExtensions::RestartRoutine(*this, countdownRoutine, CountdownRoutine());
}

Routine DesktopAdNetwork::CountdownRoutine() {
    const std::string lead = showing == Showing::Rewarded ? "Reward in " : "Close in ";
    float left = closeDelay;
    // With closeDelay 2.5 the text reads 3 for half a second, then 2 and 1 for a second each. The
    // small amount taken off before the floor matters at whole numbers: at 2 the floor gives 1 and
    // the step is 1, where a plain floor would give a step of 0 and the loop would never advance.
    // A closeDelay of 0 skips the loop and offers the close button at once.
    while (left > 0.0f) {
        SetText(countdownText.Get(), lead + std::to_string(static_cast<int>(std::ceil(left))));
        // Waits to the next whole second shown, so the count ticks on the second.
        const float step = left - std::floor(left - 0.0001f);
        // For a remainder below 0.0001 the floor is -1 and the step exceeds a second; the minimum
        // keeps the wait to what is left.
        co_await WaitForSecondsRealtime(std::min(step, left));
        left -= step;
    }
    // Reached only when the countdown ran out, since Close stops this routine; a skipped ad
    // therefore leaves the flag false.
    watchedToEnd = true;
    SetText(countdownText.Get(), {});
    SetShown(skipButton.Get(), false);
    SetShown(closeButton.Get(), true);
    if (showing == Showing::Rewarded) SetText(rewardText.Get(), rewardGranted ? RewardEarned : NoReward);
}

void DesktopAdNetwork::OnClickCloseButton() {
    // Close takes whatever is not an interstitial for a rewarded ad, so a click with nothing on
    // the screen has to end here.
    if (showing == Showing::None) return;
    Close(showing == Showing::Rewarded && watchedToEnd && rewardGranted);
}

void DesktopAdNetwork::OnClickSkipButton() {
    if (showing != Showing::Rewarded) return;
    Close(false);
}

void DesktopAdNetwork::Close(bool withReward) {
    // Kept because showing is cleared next, while the reload and the report still need to know
    // which ad it was.
    const Showing closed = showing;
    showing = Showing::None;
    // After a skip the countdown is still waiting; left alone it would go on to set watchedToEnd
    // and swap the buttons, even under a later ad.
    BehaviourExtensions::SafeStopRoutine(*this, countdownRoutine);
    if (SceneObject* overlay = fullScreen.Get()) overlay->SetActive(false);
    Load(closed == Showing::Interstitial ? interstitial : rewarded);
    // The reward is stored before the close: the facade reads it once it sees the close.
    Report([closed, withReward] {
        if (closed == Showing::Interstitial) {
            SetCloseInterstitialAd(true);
            return;
        }
        if (withReward) SetFinishRewardedAd(true);
        SetCloseRewardedAd(true);
    });
}

}  // namespace Quorvel::Standard
