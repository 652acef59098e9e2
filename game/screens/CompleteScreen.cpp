/*
 * Turns a won stage's experience into a running count and a moving rank bar. GrantExperience has
 * to run before the screen is enabled, because it records the saved total on both sides of the
 * grant and OnEnable only plays that pair back. RankBarRoutine then sweeps a total from one to the
 * other, and ShowProgress redraws the rank and the fill from ProgressOf at each step.
 */
#include "game/screens/CompleteScreen.h"

#include <algorithm>
#include <string>

#include "framework/animation/UINumberAnimation.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/HouseAdNative.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Game {

using namespace Engine;
using Quorvel::Standard::SaveDataManager;

void CompleteScreen::Describe(FieldList<CompleteScreen>& f) {
    f.Base<EndScreen>();
    f.Field("houseAd", &CompleteScreen::houseAd);
    f.Field("experience", &CompleteScreen::experience, 20).Range(0, 10000);
    f.Field("gainedCount", &CompleteScreen::gainedCount);
    f.Field("rankText", &CompleteScreen::rankText);
    f.Field("rankBar", &CompleteScreen::rankBar);
    f.Field("barTime", &CompleteScreen::barTime, 1.0f).Range(0.0f, 60.0f);
}

void CompleteScreen::GrantExperience() {
    grantedFrom = SaveDataManager::Exp();
    SaveDataManager::TakeExp(experience);
    // Read back rather than added up here, so the count and the bar follow the total as it stands
    // after TakeExp.
    grantedTo = SaveDataManager::Exp();
}

void CompleteScreen::OnEnable() {
    if (Quorvel::Standard::UINumberAnimation* count = gainedCount.Get()) {
        count->Init(0, "+", " XP");
        count->StartAnimation(static_cast<int>(grantedTo - grantedFrom));
    }
    ShowProgress(grantedFrom);
    StartRoutine(RankBarRoutine(grantedFrom, grantedTo));
    if (Quorvel::Standard::HouseAdNative* panel = houseAd.Get()) {
        Quorvel::Standard::BehaviourExtensions::DelayExecute(*this, 0.0f, Callback<>::Bind(*panel, &Quorvel::Standard::HouseAdNative::Init), true);
    }
}

CompleteScreen::RankProgress CompleteScreen::ProgressOf(std::int64_t exp) {
    // Climbs while the total covers the current rank's threshold; meeting it exactly moves up. If
    // rank 1 ends at 100 points and rank 2 spans 150, a total of 130 gives rank 2 with 30 / 150 =
    // 0.2 gathered. The climb stops at MaxMainRank, where the clamp below keeps the share from
    // passing 1.
    int rank = 1;
    while (rank < SaveDataManager::MaxMainRank && exp >= SaveDataManager::GetTotalMainRankExp(rank)) ++rank;
    const std::int64_t gathered = exp - SaveDataManager::GetTotalMainRankExp(rank - 1);
    const float share = static_cast<float>(gathered) / static_cast<float>(SaveDataManager::GetMainRankExpInterval(rank));
    return {rank, std::clamp(share, 0.0f, 1.0f)};
}

void CompleteScreen::ShowProgress(std::int64_t exp) {
    const RankProgress progress = ProgressOf(exp);
    if (Text* text = rankText.Get()) text->SetText("Rank " + std::to_string(progress.rank));
    if (Image* bar = rankBar.Get()) bar->SetFillAmount(progress.share);
}

Routine CompleteScreen::RankBarRoutine(std::int64_t from, std::int64_t to) {
    // A `barTime` of 0 skips the loop, so the division inside never sees it. Unscaled time keeps
    // the bar moving while the game's time scale is 0.
    for (float elapsed = 0.0f; elapsed < barTime; elapsed += Time::UnscaledDeltaTime()) {
        ShowProgress(from + static_cast<std::int64_t>(static_cast<float>(to - from) * elapsed / barTime));
        co_await NextFrame{};
    }
    // The loop leaves before drawing the end point, so the exact final total is drawn here.
    ShowProgress(to);
}

}  // namespace Game
