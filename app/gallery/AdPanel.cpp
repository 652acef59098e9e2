/*
 * Runs one ad placement for a gallery page and reports the outcome in a text line. Awake hands the
 * page's fill and load delay to the network, the first Update calls Show, and Show goes through
 * AdManager, whose callbacks change the counters and lastRewarded. Update rebuilds the line from
 * that state, so the callbacks need not touch the text. The banner has no callback here: its state
 * is read from the network's own object.
 */
#include "app/gallery/AdPanel.h"

#include "framework/publish/AdManager.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/LogoScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::AdManager;
using Quorvel::Standard::CommonUI;
using Quorvel::Standard::LogoScreen;

void AdPanel::Describe(FieldList<AdPanel>& f) {
    f.Field("placement", &AdPanel::placement, AdPlacement::Interstitial);
    f.Field("network", &AdPanel::network);
    f.Field("fill", &AdPanel::fill, true);
    f.Field("loadDelay", &AdPanel::loadDelay, 0.0f).Range(0.0f, 600.0f);
    f.Field("stateText", &AdPanel::stateText);
}

void AdPanel::Operations(OperationList<AdPanel>& o) {
    o.Operation("Show", &AdPanel::Show);
    o.Operation("Hide", &AdPanel::Hide);
}

void AdPanel::Awake() {
    if (auto* ads = network.Get()) {
        ads->fill = fill;
        ads->loadDelay = loadDelay;
    }
}

void AdPanel::Update() {
    // The flag is set before Show runs, so the automatic request is made once, whatever comes of
    // it.
    if (!shownOnce) {
        shownOnce = true;
        // The page shows a placement, not the start-up splash of its overlay.
        if (LogoScreen* logo = LogoScreen::Instance()) logo->Object().SetActive(false);
        Show();
    }
    Text* text = stateText.Get();
    if (!text) return;
    std::string line = StateLine();
    // The text is set only when the line differs from the last one written. shown starts empty and
    // each placement gives a non-empty line, so the first pass writes.
    if (line == shown) return;
    shown = std::move(line);
    text->SetText(shown);
}

void AdPanel::Show() {
    switch (placement) {
        case AdPlacement::Interstitial:
            AdManager::ShowInterstitialAd(Callback<>([this] { ++interstitialsClosed; }, Token()));
            break;
        case AdPlacement::Rewarded:
            // A close that arrives before ShowRewardedAd returns means no ad was up. The flag
            // therefore has to be raised before the call and lowered right after it; a later close
            // is an ordinary one.
            inShowCall = true;
            closedInCall = false;
            AdManager::ShowRewardedAd(Callback<>(
                                          [this] {
                                              ++coins;
                                              lastRewarded = "reward granted, +1 coin";
                                          },
                                          Token()),
                                      Callback<>(
                                          [this] {
                                              if (inShowCall) closedInCall = true;
                                              lastRewarded = "closed without the reward";
                                          },
                                          Token()));
            inShowCall = false;
            // Checked after the call, so this text replaces the "closed without the reward" that
            // the callback has just stored.
            if (closedInCall) {
                lastRewarded = "no ad to show";
                CommonUI::ShowAdCautionScreen();
            }
            break;
        case AdPlacement::Banner: AdManager::ShowBannerAd(); break;
    }
}

void AdPanel::Hide() { AdManager::HideBannerAd(); }

std::string AdPanel::StateLine() const {
    switch (placement) {
        case AdPlacement::Interstitial: return "Interstitials closed: " + std::to_string(interstitialsClosed);
        case AdPlacement::Rewarded: return "Coins: " + std::to_string(coins) + "\nLast rewarded ad: " + lastRewarded;
        case AdPlacement::Banner: {
            const auto* ads = network.Get();
            // A missing network, or one that has no banner object, reads as hidden.
            const bool up = ads && ads->banner && ads->banner->ActiveInHierarchy();
            return up ? "Banner: shown" : "Banner: hidden";
        }
    }
    return {};
}

}  // namespace Gallery
