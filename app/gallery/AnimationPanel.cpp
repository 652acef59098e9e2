/*
 * Drives a page's animations together: the UI ones listed in the reverser, the simple ones listed
 * here and a number counter. Play, Reverse and Reset go through the same references and skip the
 * empty ones, so a page may fill in just some of them. Slow motion has no field of its own: it is
 * read from and written to the scene's time, and ShowState turns it into text.
 */
#include "app/gallery/AnimationPanel.h"

#include "framework/animation/SimpleMoveAnimation.h"
#include "framework/animation/SimpleRotateAnimation.h"
#include "framework/animation/SimpleScaleAnimation.h"
#include "framework/animation/UIAnimationReverser.h"
#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UINumberAnimation.h"
#include "framework/animation/UIRotateAnimation.h"
#include "framework/animation/UIScaleAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using namespace Quorvel::Standard;

void AnimationPanel::Describe(FieldList<AnimationPanel>& f) {
    f.Field("stateText", &AnimationPanel::stateText);
    f.Field("simpleAnimations", &AnimationPanel::simpleAnimations);
    f.Field("reverser", &AnimationPanel::reverser);
    f.Field("bentMove", &AnimationPanel::bentMove);
    f.Field("bendCurve", &AnimationPanel::bendCurve);
    f.Field("number", &AnimationPanel::number);
    f.Field("countTo", &AnimationPanel::countTo);
}

void AnimationPanel::Operations(OperationList<AnimationPanel>& o) {
    o.Operation("Play", &AnimationPanel::Play);
    o.Operation("Reverse", &AnimationPanel::Reverse);
    o.Operation("Reset", &AnimationPanel::Reset);
    o.Operation("ToggleSlowMotion", &AnimationPanel::ToggleSlowMotion);
}

void AnimationPanel::Awake() {
    ShowState();
}

// The scale belongs to the scene and not to this page, so without this it would go on slowing
// whatever the scene shows next.
void AnimationPanel::OnDisable() { SetTimeScale(1.0f); }

float AnimationPanel::TimeScale() const {
    const Scene* scene = Object().GetScene();
    // Without a scene the panel reports normal speed.
    return scene ? scene->Time().timeScale : 1.0f;
}

void AnimationPanel::SetTimeScale(float scale) {
    // The page's own scene: this also runs while the page is torn down, outside any frame.
    if (Scene* scene = Object().GetScene()) scene->Time().timeScale = scale;
}

void AnimationPanel::Play() {
    if (UIAnimationReverser* group = reverser.Get()) {
        for (const Ref<UIAnimation>& entry : group->animations) {
            // bentMove may be in the reverser's list too. It is left out here because it is
            // started below with bendCurve, and would otherwise be started twice.
            if (UIAnimation* animation = entry.Get(); animation && animation != bentMove.Get()) animation->StartAnimation();
        }
    }
    for (const Ref<SimpleAnimation>& entry : simpleAnimations) {
        if (SimpleAnimation* animation = entry.Get()) animation->StartAnimation();
    }
    if (UIMoveAnimation* move = bentMove.Get()) move->StartAnimationWithAdditionalCurve(true, bendCurve);
    if (UINumberAnimation* count = number.Get()) count->StartAnimation(countTo);
}

void AnimationPanel::Reverse() {
    if (UIAnimationReverser* group = reverser.Get()) group->StartAnimation();
    for (const Ref<SimpleAnimation>& entry : simpleAnimations) {
        if (SimpleAnimation* animation = entry.Get()) animation->StartAnimation(true);
    }
    // The counter is not given a reverse flag; a run to 0 takes back the count to countTo.
    if (UINumberAnimation* count = number.Get()) count->StartAnimation(0);
}

void AnimationPanel::Reset() {
    // Deactivating an element ends its run; then each gets its first look back.
    if (UIAnimationReverser* group = reverser.Get()) {
        // Stopped before anything is restored, so that a run still going cannot write over the
        // restored values.
        group->StopAnimation();
        for (const Ref<UIAnimation>& entry : group->animations) {
            UIAnimation* animation = entry.Get();
            if (!animation) continue;
            Transform& transform = animation->GetTransform();
            // Each kind keeps its first look differently, hence the separate casts: a move
            // restores itself through Init, while scale and rotation are copied from their stored
            // start values. Alpha goes back to 1 on whatever has a CanvasGroup, whichever
            // animation it carries.
            if (auto* move = dynamic_cast<UIMoveAnimation*>(animation)) move->Init();
            if (auto* scale = dynamic_cast<UIScaleAnimation*>(animation)) transform.SetLocalScale(scale->initScale);
            if (auto* rotate = dynamic_cast<UIRotateAnimation*>(animation)) transform.SetLocalEulerAngles(Vec3(0.0f, 0.0f, rotate->initAngleZ));
            if (auto* opacity = animation->GetComponent<CanvasGroup>()) opacity->SetAlpha(1.0f);
        }
    }
    for (const Ref<SimpleAnimation>& entry : simpleAnimations) {
        SimpleAnimation* animation = entry.Get();
        if (!animation) continue;
        animation->Object().SetActive(false);
        // Switched on again at once, so the element stays in view; position, scale and angles are
        // written only after the run has ended.
        animation->Object().SetActive(true);
        animation->SetPos(Vec3(animation->InitPos(), 0.0f));
        animation->SetScale(animation->InitScale());
        if (auto* rotate = dynamic_cast<SimpleRotateAnimation*>(animation)) rotate->GetTransform().SetLocalEulerAngles(rotate->initAngles);
    }
    if (UINumberAnimation* count = number.Get()) count->Init(0);
}

void AnimationPanel::ToggleSlowMotion() {
    // The exact comparison works because this panel writes only 1 and 0.25, which a float holds
    // exactly. Any scale other than 1 is switched back to 1.
    SetTimeScale(TimeScale() == 1.0f ? SlowTimeScale : 1.0f);
    ShowState();
}

void AnimationPanel::ShowState() {
    if (Text* text = stateText.Get()) {
        text->SetText(TimeScale() == 1.0f ? "Slow motion: off" : "Slow motion: on (game time at a quarter)");
    }
}

}  // namespace Gallery
