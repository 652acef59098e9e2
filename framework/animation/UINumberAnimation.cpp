#include "framework/animation/UINumberAnimation.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/animation/AnimationRun.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// `value` truncated toward zero and held inside the int range.
int TruncatedInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value < lowest ? lowest : (value > highest ? highest : value)));
}

/// Shows the number between `from` and `to` at each fraction of the count.
struct Count {
    UINumberAnimation* owner;
    int* number;
    double from;
    int to;

    void Begin() const {}
    void BeforeDelay() const {}
    void AfterDelay() const {}
    void Apply(float t) const {
        // In double: a float would lose digits above 2^24 and could leave the int range.
        *number = TruncatedInt(from + (static_cast<double>(to) - from) * static_cast<double>(t));
        owner->UpdateText();
    }
    void Finish() const {
        *number = to;
        owner->UpdateText();
    }
};

}  // namespace

void UINumberAnimation::Describe(FieldList<UINumberAnimation>& f) {
    f.Field("useRealTime", &UINumberAnimation::useRealTime, true);
    f.Field("animTime", &UINumberAnimation::animTime, 0.2f).Range(0.0f, 600.0f);
    f.Field("delayTime", &UINumberAnimation::delayTime).Range(0.0f, 600.0f);
}

void UINumberAnimation::Awake() {
    text = GetComponent<Text>();
    if (!text) Log::Error("UINumberAnimation on '", Object().Path(), "' has no Text on its object: its numbers are not shown");
}

void UINumberAnimation::Init(int value, std::optional<std::string> newPrefix, std::optional<std::string> newPostfix) {
    StopAllRoutines();
    animateRoutine.Reset();
    number = value;
    prefix = std::move(newPrefix);
    postfix = std::move(newPostfix);
    UpdateText();
}

void UINumberAnimation::UpdateText() {
    stringBuilder.clear();
    if (prefix) stringBuilder += *prefix;
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    stringBuilder.append(digits, written.ptr);
    if (postfix) stringBuilder += *postfix;
    Text* shown = TextElement();
    if (shown && shown->GetText() != stringBuilder) shown->SetText(stringBuilder);
}

void UINumberAnimation::SetBestFit(bool value) {
    if (Text* shown = TextElement()) shown->SetResizeTextForBestFit(value);
}

Text* UINumberAnimation::TextElement() {
    // Before its object was first active (a screen not shown yet) the component has not looked.
    if (!text) text = GetComponent<Text>();
    return text;
}

void UINumberAnimation::StartAnimation(int toNumber) {
    if (!Object().ActiveInHierarchy()) {
        // No routine runs on an inactive object: the count is over at once.
        BehaviourExtensions::SafeStopRoutine(*this, animateRoutine);
        number = toNumber;
        UpdateText();
        return;
    }
    BehaviourExtensions::RestartRoutine(*this, animateRoutine, CountRoutine(toNumber));
}

Routine UINumberAnimation::CountRoutine(int toNumber) {
    return AnimationRun::Timed(RunTiming{delayTime, false, animTime, useRealTime},
                               Count{this, &number, static_cast<double>(number), toNumber}, {}, nullptr);
}

}  // namespace Quorvel::Standard
