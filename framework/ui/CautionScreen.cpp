/*
 * Runs a dialog whose answers are stored callbacks. The Show overloads chain: the one with texts
 * sets the elements and passes on to the one with two callbacks, which passes on to the one with
 * OK alone, and that last one activates the object. The button handlers deactivate it and invoke
 * what is stored. Closing does not clear a callback; it stays until a later Show replaces it.
 */
#include "framework/ui/CautionScreen.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Shows `element` exactly when there is a text for it, and writes the text.
void ShowText(Text* element, std::string_view text) {
    if (!element) return;
    // An empty text only hides the element; the string it held before stays in it, unseen.
    element->Object().SetActive(!text.empty());
    if (!text.empty()) element->SetText(std::string(text));
}

}  // namespace

void CautionScreen::Describe(FieldList<CautionScreen>& f) {
    f.Field("head", &CautionScreen::head);
    f.Field("body", &CautionScreen::body);
    f.Field("okButton", &CautionScreen::okButton);
    f.Field("noButton", &CautionScreen::noButton);
}

void CautionScreen::Awake() {
    if (Button* button = okButton.Get()) button->OnClick().Add(*this, &CautionScreen::OnClickOkButton);
    if (Button* button = noButton.Get()) button->OnClick().Add(*this, &CautionScreen::OnClickNoButton);
}

void CautionScreen::Show(std::string_view headText, std::string_view bodyText, Callback<> onOk, Callback<> onNo,
                         bool setNoButton) {
    ShowText(head.Get(), headText);
    ShowText(body.Get(), bodyText);
    // This flag alone decides whether No is offered: passing onNo without it stores a callback
    // behind a hidden button.
    if (Button* button = noButton.Get()) button->Object().SetActive(setNoButton);
    Show(std::move(onOk), std::move(onNo));
}

void CautionScreen::Show(Callback<> onOk) {
    okButtonCallback = std::move(onOk);
    Object().SetActive(true);
}

void CautionScreen::Show(Callback<> onOk, Callback<> onNo) {
    noButtonCallback = std::move(onNo);
    Show(std::move(onOk));
}

void CautionScreen::OnClickOkButton() {
    Object().SetActive(false);
    okButtonCallback.Invoke();
}

void CautionScreen::OnClickNoButton() {
    Object().SetActive(false);
    noButtonCallback.Invoke();
}

void CautionScreen::SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition(Vec2(x, rect.AnchoredPosition().y));
}

}  // namespace Quorvel::Standard
