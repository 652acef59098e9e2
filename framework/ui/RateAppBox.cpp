/*
 * Turns taps on a row of stars into a rating and hands it to the owner through events. Awake wires
 * the buttons, Show resets the row, and each star tap goes through OnClickStar, which updates the
 * stars and the submit button together. The rating has no field of its own: LitStars counts it
 * from the stars at submission.
 */
#include "framework/ui/RateAppBox.h"

#include <cstddef>

#include "framework/services/SaveDataManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

void RateAppBox::Describe(FieldList<RateAppBox>& f) {
    f.Field("notNowButton", &RateAppBox::notNowButton);
    f.Field("submitButton", &RateAppBox::submitButton);
    f.Field("submitText", &RateAppBox::submitText);
    f.Field("rateStars", &RateAppBox::rateStars);
    f.Field("rateStarButtons", &RateAppBox::rateStarButtons);
}

void RateAppBox::Awake() {
    for (std::size_t i = 0; i < rateStarButtons.size(); ++i) {
        Button* button = rateStarButtons[i].Get();
        if (!button) continue;
        // Star numbers start at 1 because 0 means no rating. A missing button is skipped without
        // shifting the rest: index 2 still reports 3.
        const int number = static_cast<int>(i) + 1;
        button->OnClick().Add([this, number] { OnClickStar(number); }, Token());
    }
    if (Button* button = notNowButton.Get()) button->OnClick().Add(*this, &RateAppBox::OnClickNotNowButton);
    if (Button* button = submitButton.Get()) button->OnClick().Add(*this, &RateAppBox::OnClickSubmitButton);
}

void RateAppBox::Start() { SetSubmitButtonActive(false); }

void RateAppBox::Show(Callback<> notNow) {
    NotNowAction = std::move(notNow);
    Object().SetActive(true);
    OnClickStar(0);
}

void RateAppBox::SetSubmitButtonActive(bool value) {
    if (Button* button = submitButton.Get()) button->SetInteractable(value);
    if (Text* text = submitText.Get()) {
        Color color = text->GetColor();
        color.a = value ? 1.0f : DisabledTextAlpha;
        text->SetColor(color);
    }
}

void RateAppBox::OnClickStar(int clickedNum) {
    SetSubmitButtonActive(clickedNum != 0);
    for (std::size_t i = 0; i < rateStars.size(); ++i) {
        // For a tap on 3, indices 0 to 2 are lit and 3 onwards put out, so tapping a lower star
        // also reduces the rating.
        if (RateStar* star = rateStars[i].Get()) star->Rate(static_cast<int>(i) < clickedNum);
    }
}

void RateAppBox::Close() {
    Object().SetActive(false);
    CloseAction.Invoke();
}

void RateAppBox::OnClickNotNowButton() {
    NotNowAction.Invoke();
    Close();
}

int RateAppBox::LitStars() const {
    int lit = 0;
    for (const Ref<RateStar>& star : rateStars) {
        // A missing star ends the count just as an unlit one does: lit, lit, unlit, lit gives 2.
        if (!star || !star->rate) break;
        ++lit;
    }
    return lit;
}

void RateAppBox::OnClickSubmitButton() {
    SaveDataManager::SetRateApp(true);
    SubmitAction.Invoke(LitStars());
}

}  // namespace Quorvel::Standard
