/*
 * Keeps the stage's fall count and draws the play display from it. SetEnemyCount supplies the
 * total; each OnEnemyFallen raises the count, restarts the gauge easing and, at the last fall,
 * announces the win. ShowReload runs a separate countdown that places the reload group at the
 * pointer and finishes with onReloadEnd. Both loops advance on physics steps, and each has its own
 * handle, through which a new run replaces the earlier one.
 */
#include "game/screens/PlayScreen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "framework/animation/UINumberAnimation.h"
#include "framework/util/BehaviourExtensions.h"
#include "game/screens/RadialGauge.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Game {

using namespace Engine;
using Quorvel::Standard::BehaviourExtensions;

void PlayScreen::Describe(FieldList<PlayScreen>& f) {
    f.Field("enemyGauge", &PlayScreen::enemyGauge);
    f.Field("reloadText", &PlayScreen::reloadText);
    f.Field("standingCount", &PlayScreen::standingCount);
    f.Field("reloadGroup", &PlayScreen::reloadGroup);
    f.Field("reloadGauge", &PlayScreen::reloadGauge);
}

void PlayScreen::SetEnemyCount(int count) {
    totalEnemyCount = count;
    // Falls already counted stay subtracted: a total of 10 with 2 fallen shows "8 / 10".
    ShowStandingCount(totalEnemyCount - fallenEnemyCount);
}

void PlayScreen::ShowStandingCount(int standing) {
    if (Quorvel::Standard::UINumberAnimation* count = standingCount.Get()) {
        count->Init(standing, std::nullopt, " / " + std::to_string(totalEnemyCount));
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

void PlayScreen::SetReloadText(float remaining, float total) {
    if (Text* text = reloadText.Get()) text->SetText(ReloadLabel(remaining));
    // A total of zero or less empties the ring instead of being divided by.
    if (RadialGauge* gauge = reloadGauge.Get()) gauge->SetFillAmount(total > 0.0f ? remaining / total : 0.0f);
}

void PlayScreen::PlaceReloadAtPointer() {
    RectTransform* group = reloadGroup.Get();
    RectTransform* screen = GetComponent<RectTransform>();
    const Input* input = Context().Find<Input>();
    if (!group || !screen || !input) return;
    const std::array<Vec3, 4> corners = screen->WorldCorners();
    // Corners 0 and 2 serve as the low and high ends of the screen. A screen without area is left
    // alone, as its size is a divisor below.
    const Vec2 low(corners[0]), high(corners[2]);
    if (high.x <= low.x || high.y <= low.y) return;
    // The group's anchors follow the pointer as a share of the screen, held in
    // so that the ring and the "Reload" text (wider than the ring, below it)
    // stay whole on the screen, whatever its shape.
    const Vec2 size = high - low;
    const std::array<Vec3, 4> ring = group->WorldCorners();
    const Vec2 centre = 0.5f * (Vec2(ring[0]) + Vec2(ring[2]));
    // How far the ring reaches to each side of its centre, widened next by the text's plate. Only
    // distances from the centre are used, so it does not matter where the last reload left the
    // group.
    Vec2 below = centre - Vec2(ring[0]), above = Vec2(ring[2]) - centre;
    if (Text* text = reloadText.Get()) {
        const std::array<Vec3, 4> plate = text->GetComponent<RectTransform>()->WorldCorners();
        below = glm::max(below, centre - Vec2(plate[0]));
        above = glm::max(above, Vec2(plate[2]) - centre);
    }
    // On a screen 1000 wide with a reach of 100 to the left and 150 to the right, the anchor may
    // run from 0.1 to 0.85; a pointer at 950 is then held at 0.85.
    const Vec2 least = below / size, most = 1.0f - above / size;
    const Vec2 share = (input->PointerPosition() - low) / size;
    // When the group is larger than the screen the two limits cross, which std::clamp does not
    // allow, so that axis is centred instead.
    const Vec2 anchor(least.x <= most.x ? std::clamp(share.x, least.x, most.x) : 0.5f,
                      least.y <= most.y ? std::clamp(share.y, least.y, most.y) : 0.5f);
    // Only the anchors change; both get the same point, and the offset, size and pivot are handed
    // back as they were.
    group->SetLayout(anchor, anchor, group->AnchoredPosition(), group->SizeDelta(), group->Pivot());
}

void PlayScreen::Init() {
    fallenEnemyCount = 0;
    SetGauge(1.0f);
    // Init clears the falls but keeps the total, and a later SetEnemyCount redraws the count.
    ShowStandingCount(totalEnemyCount);
    if (Text* text = reloadText.Get()) text->Object().SetActive(false);
    if (RectTransform* group = reloadGroup.Get()) group->Object().SetActive(false);
    StopAllRoutines();
}

void PlayScreen::OnEnemyFallen() {
    ++fallenEnemyCount;
    if (Quorvel::Standard::UINumberAnimation* count = standingCount.Get()) count->StartAnimation(totalEnemyCount - fallenEnemyCount);
    BehaviourExtensions::RestartRoutine(*this, gaugeRoutine, GaugeRoutine());
    if (totalEnemyCount == fallenEnemyCount) {
        // The easing restarted above would only creep towards zero, so it is stopped and the gauge
        // emptied before the win is announced. A reload under way ends here too, without
        // onReloadEnd.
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
        // Each step covers a fixed share of the remaining gap: at 0.02 s per step that is 4 * 0.02
        // = 0.08, so a gauge at 1.0 heading for 0.5 moves to 0.96 first. The loop has no end of
        // its own and runs until it is restarted or stopped.
        SetGauge(Lerp(Gauge(), target, GaugeEasing * Time::FixedDeltaTime()));
    }
}

void PlayScreen::ShowReload(float reloadTime) {
    BehaviourExtensions::RestartRoutine(*this, reloadRoutine, ReloadRoutine(reloadTime));
}

Routine PlayScreen::ReloadRoutine(float _delayTime) {
    float delayTime = _delayTime;
    // Text, ring and position are set before the group is switched on, so it does not appear with
    // the last reload's values.
    SetReloadText(delayTime, _delayTime);
    PlaceReloadAtPointer();
    if (RectTransform* group = reloadGroup.Get()) group->Object().SetActive(true);
    if (Text* text = reloadText.Get()) text->Object().SetActive(true);
    while (true) {
        // A reload time of 1.5 is used up in about one second of physics time, though the label
        // starts at 1.5. The first step is taken before any wait.
        delayTime -= ReloadSpeed * Time::FixedDeltaTime();
        SetReloadText(delayTime, _delayTime);
        if (delayTime <= 0.0f) {
            if (Text* text = reloadText.Get()) text->Object().SetActive(false);
            if (RectTransform* group = reloadGroup.Get()) group->Object().SetActive(false);
            onReloadEnd.Invoke();
            co_return;
        }
        co_await NextPhysicsStep{};
    }
}

}  // namespace Game
