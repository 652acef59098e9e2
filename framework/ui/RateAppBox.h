#pragma once
// The star box of the rate-the-app flow: a row of stars, "Not now" and
// "Submit". Tapping star n lights the first n; submit is enabled while any is
// lit. Submitting saves that the player rated the app and reports the number
// of lit stars through SubmitAction; the box stays open for its owner to
// decide. Closing (not now, or the back key) hides the box and runs
// CloseAction; only the not-now button also runs NotNowAction.

#include <string_view>
#include <vector>

#include "framework/ui/RateStar.h"
#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {

class RateAppBox final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "RateAppBox";
    static void Describe(Engine::FieldList<RateAppBox>& f);

    /// Alpha of the submit button's text while the button is disabled.
    static constexpr float DisabledTextAlpha = 0.33f;

    Engine::Ref<Engine::Button> notNowButton;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::Text> submitText;
    /// The stars in display order, first star first.
    std::vector<Engine::Ref<RateStar>> rateStars;
    /// One button per star, in the same order.
    std::vector<Engine::Ref<Engine::Button>> rateStarButtons;

    /// Run with the number of stars when the player submits.
    Engine::Event<int> SubmitAction;
    /// Run when the box closes.
    Engine::Event<> CloseAction;
    /// Run by the not-now button before the box closes; replaced at each showing.
    Engine::Callback<> NotNowAction;

    /// Stores `notNow`, opens the box and puts every star out (submit disabled).
    void Show(Engine::Callback<> notNow);
    /// Enables or disables submit; its text keeps its colour at full or 0.33 alpha.
    void SetSubmitButtonActive(bool value);
    /// Lights the first `clickedNum` stars and puts out the others; submit is
    /// enabled exactly when `clickedNum` is not 0.
    void OnClickStar(int clickedNum);
    /// Hides the box, then runs CloseAction.
    void Close();
    void OnClickNotNowButton();
    void OnClickSubmitButton();
    void OnClickBackButton() { Close(); }
    /// The number of lit stars from the first up to the first unlit one.
    [[nodiscard]] int LitStars() const;

    void Awake() override;
    void Start() override;
};

}  // namespace Quorvel::Standard
