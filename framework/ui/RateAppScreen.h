#pragma once
// The rate-the-app overlay: the star box, then, after a low rating (1 to 3
// stars), a box asking whether to write to support, or, after a high one
// (4 or 5), the title's store page. Owned by the common overlay, which opens
// it and gives it the back key.
//
// The feedback mail opens as one "mailto:" address through the system's mail
// handler; its subject and body are both percent-escaped, so a product name
// holding "&", "?" or "#" cannot break the address or add fields to it.

#include <string>
#include <string_view>

#include "framework/ui/RateAppBox.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Quorvel::Standard {

class RateAppScreen final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "RateAppScreen";
    static void Describe(Engine::FieldList<RateAppScreen>& f);

    Engine::Ref<RateAppBox> rateAppBox;
    /// The box asking whether to write a feedback mail, with yesButton and noButton.
    Engine::Ref<Engine::SceneObject> sendEmailBox;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;
    /// The support address; empty: the deployment settings' support address.
    std::string mailAddress;
    /// Built when the mail is composed.
    std::string mailSubject;
    std::string mailBody;

    /// Opens the overlay with the star box (all stars out) and the mail box hidden.
    void Show(Engine::Callback<> notNowAction);
    /// The back key: closes the star box (not-now is not run), or answers No to the mail box.
    void OnClickBackButton();
    /// After a rating of `starNum` stars: nothing for 0, the mail box for 1 to
    /// 3, the store page and the overlay closed for 4 or more.
    void OnClickSubmitButton(int starNum);
    /// Composes the feedback mail, opens it and closes the overlay.
    void OnClickYesButton();
    /// Closes the overlay without a mail.
    void OnClickNoButton();
    /// `url` percent-encoded in UTF-8 as a URL component; spaces as "%20".
    /// Letters, digits and "-", "_", ".", "~" stay as they are.
    [[nodiscard]] static std::string EscapeURL(std::string_view url);
    /// The mailto address OnClickYesButton opens.
    [[nodiscard]] std::string FeedbackMailAddress();

    void Awake() override;

private:
    void Hide() { Object().SetActive(false); }
};

}  // namespace Quorvel::Standard
