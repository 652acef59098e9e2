/*
 * Turns an advertising network's close and reward flags into callbacks for the game. A show call
 * clears its flags, starts the ad through the subclass and leaves a routine on the instance that
 * checks the close flag once a frame, until it is set or closeTimeout runs out. The flags are
 * static and shared by successive showings. A new rewarded or banner call restarts the earlier
 * wait, while interstitial waits run side by side.
 */
#include "framework/publish/AdManager.h"

#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TimeExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Quorvel::Standard {

using namespace Engine;

std::atomic<bool> AdManager::closeInterstitialAd{false};
std::atomic<bool> AdManager::finishRewardedAd{false};
std::atomic<bool> AdManager::closeRewardedAd{false};
RoutineHandle AdManager::checkRewardedAdCloseRoutine;

void AdManager::Describe(FieldList<AdManager>& f) {
    f.Field("showFlow", &AdManager::showFlow, false);
    f.Field("closeTimeout", &AdManager::closeTimeout, 0.0f).Range(0.0f, 3600.0f);
}

void AdManager::Awake() { SingletonComponent::Awake(); }

bool AdManager::CloseInterstitialAd() { return closeInterstitialAd.load(std::memory_order_acquire); }
bool AdManager::FinishRewardedAd() { return finishRewardedAd.load(std::memory_order_acquire); }
bool AdManager::CloseRewardedAd() { return closeRewardedAd.load(std::memory_order_acquire); }

void AdManager::SetCloseInterstitialAd(bool value) { closeInterstitialAd.store(value, std::memory_order_release); }
void AdManager::SetFinishRewardedAd(bool value) { finishRewardedAd.store(value, std::memory_order_release); }
void AdManager::SetCloseRewardedAd(bool value) { closeRewardedAd.store(value, std::memory_order_release); }

void AdManager::PrintLog(std::string_view message) {
    const AdManager* self = Instance();
    if (self && self->showFlow) Log::Info(message);
}

AdManager* AdManager::LiveInstance() {
    // An inactive instance can start no routine, so a showing on it would
    // never report its close: it counts as no network.
    AdManager* self = Instance();
    return self && self->Object().ActiveInHierarchy() ? self : nullptr;
}

bool AdManager::TimedOut(float startedAt) const {
    // Zero turns the limit off. Unscaled time keeps running while the game's time scale is zero;
    // with closeTimeout 30 and a start at 100 this turns true at 130.
    return closeTimeout > 0.0f && Time::UnscaledTime() - startedAt >= closeTimeout;
}

void AdManager::ShowInterstitialAd(Callback<> closeAction) {
    PrintLog("ShowInterstitialAd A");
    AdManager* self = LiveInstance();
    if (!self || !self->IsInterstitialAdLoaded()) {
        closeAction.Invoke();
        return;
    }
    PrintLog("ShowInterstitialAd B");
    // Cleared before the show: a network may report the close inside the call, and clearing
    // afterwards would lose that report.
    SetCloseInterstitialAd(false);
    self->ShowInterstitialAd();
    // Each call gets its own routine, but all of them poll one flag, so two waits still open both
    // end at the next close seen.
    self->StartRoutine(self->CheckInterstitialAdFinishRoutine(std::move(closeAction)));
}

Routine AdManager::CheckInterstitialAdFinishRoutine(Callback<> closeAction) {
    const float startedAt = Time::UnscaledTime();
    while (!CloseInterstitialAd()) {
        // Tested after the flag, so a close already stored wins over a limit reached in the same
        // frame.
        if (TimedOut(startedAt)) {
            Log::Warning("AdManager: the interstitial reported no close within ", closeTimeout,
                         " s; it counts as closed");
            closeAction.Invoke();
            co_return;
        }
        co_await NextFrame{};
    }
    PrintLog("CheckInterstitialAdFinishRoutine");
    closeAction.Invoke();
}

void AdManager::ShowRewardedAd(Callback<> finishAction, Callback<> closeAction) {
    PrintLog("ShowRewardedAd A");
    AdManager* self = LiveInstance();
    if (!self || !self->IsRewardedAdLoaded()) {
        closeAction.Invoke();
        return;
    }
    PrintLog("ShowRewardedAd B");
    SetCloseRewardedAd(false);
    // Without this, a reward stored by the previous showing would count for this one too.
    SetFinishRewardedAd(false);
    self->ShowRewardedAd();
    // The callbacks change places here: the routine takes the close action first. Both have the
    // same type, so the compiler would not notice a mix-up.
    BehaviourExtensions::RestartRoutine(*self, checkRewardedAdCloseRoutine,
                                        self->CheckRewardedAdCloseRoutine(std::move(closeAction), std::move(finishAction)));
}

Routine AdManager::CheckRewardedAdCloseRoutine(Callback<> closeAction, Callback<> finishAction) {
    const float startedAt = Time::UnscaledTime();
    while (!CloseRewardedAd()) {
        if (TimedOut(startedAt)) {
            Log::Warning("AdManager: the rewarded ad reported no close within ", closeTimeout,
                         " s; it counts as closed without the reward");
            closeAction.Invoke();
            co_return;
        }
        co_await NextFrame{};
    }
    PrintLog("CheckRewardedAdCloseRoutine A");
    closeAction.Invoke();
    // Read once, after the close: the network stored the reward before it.
    if (FinishRewardedAd()) {
        PrintLog("CheckRewardedAdCloseRoutine B");
        finishAction.Invoke();
    }
}

void AdManager::ShowBannerAd() {
    AdManager* self = LiveInstance();
    if (!self) return;
    PrintLog("ShowBannerAd");
    BehaviourExtensions::RestartRoutine(*self, self->showBannerAdRoutine, self->ShowBannerAdRoutine());
}

// Readiness is tested before the first wait, so a banner already loaded shows without the
// one-second delay.
Routine AdManager::ShowBannerAdRoutine() {
    while (!IsBannerAdLoaded()) co_await TimeExtensions::WaitSeconds(1.0f);
    PrintLog("ShowBannerAdRoutine");
    ShowBannerAdDetail();
}

void AdManager::HideBannerAd() {
    // Not LiveInstance: hiding starts no routine, so it also reaches an instance whose object is
    // inactive.
    AdManager* self = Instance();
    if (!self) return;
    // A banner that becomes ready after the hide stays hidden.
    BehaviourExtensions::SafeStopRoutine(*self, self->showBannerAdRoutine);
    self->HideBannerAdDetail();
}

}  // namespace Quorvel::Standard
