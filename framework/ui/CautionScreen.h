#pragma once
// A modal message dialog: a head line, a message, an OK button and an optional
// No button. It is open while its object is active; opening it again replaces
// its texts and callbacks. Either button closes the dialog first and then
// runs its callback, so a callback that opens the dialog again leaves it open.
// The head, the body and the No button may be left out of the template; the
// operations skip what is not there.

#include <string_view>

#include "framework/ui/BaseScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {

class CautionScreen final : public BaseScreen {
public:
    static constexpr std::string_view TypeName = "CautionScreen";

    // Horizontal button positions, in canvas units. The template lays out the
    // buttons with and without No; nothing moves them to these.
    static constexpr float OkButtonAloneX = -80.0f;
    static constexpr float OkButtonBesideNoX = -40.0f;
    static constexpr float NoButtonX = -340.0f;

    Engine::Ref<Engine::Text> head;
    Engine::Ref<Engine::Text> body;
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> noButton;
    /// Run after OK closes the dialog; replaced at every showing.
    Engine::Callback<> okButtonCallback;
    /// Run after No closes the dialog; replaced at every showing.
    Engine::Callback<> noButtonCallback;

    static void Describe(Engine::FieldList<CautionScreen>& f);

    /// Opens the dialog: the head element is shown exactly when `headText` is
    /// not empty (and then holds it), the same for the body; the No button is
    /// shown exactly when `setNoButton`; both callbacks are stored, an empty
    /// one clearing the one held.
    void Show(std::string_view headText, std::string_view bodyText, Engine::Callback<> onOk = {},
              Engine::Callback<> onNo = {}, bool setNoButton = false);
    /// Stores the OK callback and opens the dialog; texts, the No callback
    /// and the No button stay as they were.
    void Show(Engine::Callback<> onOk);
    /// Stores both callbacks and opens the dialog; texts and the No button stay as they were.
    void Show(Engine::Callback<> onOk, Engine::Callback<> onNo);

    /// Closes the dialog, then runs okButtonCallback if one is set.
    void OnClickOkButton();
    /// Closes the dialog, then runs noButtonCallback if one is set.
    void OnClickNoButton();

    /// Sets `rect`'s anchored X to `x`, keeping its Y.
    static void SetAnchoredPositionX(Engine::RectTransform& rect, float x);

    // The screen operations: the dialog needs no preparation, opens only with
    // its texts and callbacks, and leaves the back key to its owner.
    void Init() override {}
    void Show() override {}
    void OnClickBackButton() override {}

    /// Makes the assigned buttons run OnClickOkButton and OnClickNoButton.
    void Awake() override;
};

}  // namespace Quorvel::Standard
