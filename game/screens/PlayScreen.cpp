#include "game/screens/PlayScreen.h"

#include <cstdio>

#include "framework/animation/UINumberAnimation.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Game {

using namespace Engine;
using Quorvel::Standard::BehaviourExtensions;

void PlayScreen::Describe(FieldList<PlayScreen>& f) {
    f.Field("enemyGauge", &PlayScreen::enemyGauge);
    f.Field("reloadText", &PlayScreen::reloadText);
    f.Field("fallenCount", &PlayScreen::fallenCount);
}

void PlayScreen::SetEnemyCount(int count) {
    totalEnemyCount = count;
    ShowFallenCount(fallenEnemyCount);
}

void PlayScreen::ShowFallenCount(int fallen) {
    if (Quorvel::Standard::UINumberAnimation* count = fallenCount.Get()) {
        count->Init(fallen, std::nullopt, " / " + std::to_string(totalEnemyCount));
    }
}

std::string PlayScreen::ReloadLabel(float remaining) {
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(remaining));
    return std::string("Reload ") + number;
}

void PlayScreen::SetGauge(float fill) {
    if (Image* gauge = enemyGauge.Get()) gauge->SetFillAmount(fill);
}

float PlayScreen::Gauge() const {
    const Image* gauge = enemyGauge.Get();
    return gauge ? gauge->FillAmount() : 0.0f;
}

void PlayScreen::SetReloadText(float remaining) {
    if (Text* text = reloadText.Get()) text->SetText(ReloadLabel(remaining));
}

void PlayScreen::Init() {
    fallenEnemyCount = 0;
    SetGauge(1.0f);
    ShowFallenCount(0);
    if (Text* text = reloadText.Get()) text->Object().SetActive(false);
    StopAllRoutines();
}

void PlayScreen::OnEnemyFallen() {
    ++fallenEnemyCount;
    if (Quorvel::Standard::UINumberAnimation* count = fallenCount.Get()) count->StartAnimation(fallenEnemyCount);
    BehaviourExtensions::RestartRoutine(*this, gaugeRoutine, GaugeRoutine());
    if (totalEnemyCount == fallenEnemyCount) {
        StopAllRoutines();
        SetGauge(0.0f);
        onAllEnemiesFallen.Invoke();
    }
}

Routine PlayScreen::GaugeRoutine() {
    while (true) {
        co_await NextPhysicsStep{};
        // A stage without enemies never starts this; guard the division anyway.
        const float target =
            totalEnemyCount > 0 ? 1.0f - static_cast<float>(fallenEnemyCount) / static_cast<float>(totalEnemyCount) : 0.0f;
        SetGauge(Lerp(Gauge(), target, GaugeEasing * Time::FixedDeltaTime()));
    }
}

void PlayScreen::ShowReload(float reloadTime) {
    BehaviourExtensions::RestartRoutine(*this, reloadRoutine, ReloadRoutine(reloadTime));
}

Routine PlayScreen::ReloadRoutine(float _delayTime) {
    float delayTime = _delayTime;
    SetReloadText(delayTime);
    if (Text* text = reloadText.Get()) text->Object().SetActive(true);
    while (true) {
        delayTime -= ReloadSpeed * Time::FixedDeltaTime();
        SetReloadText(delayTime);
        if (delayTime <= 0.0f) {
            if (Text* text = reloadText.Get()) text->Object().SetActive(false);
            onReloadEnd.Invoke();
            co_return;
        }
        co_await NextPhysicsStep{};
    }
}

}  // namespace Game
