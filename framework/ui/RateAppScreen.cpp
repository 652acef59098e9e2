/*
 * Routes a rating to the store page or to a feedback mail. Awake ties the star box's events to
 * this screen, so closing the box hides the whole overlay and submitting it leads to
 * OnClickSubmitButton. From the mail box, Yes composes a mailto address and opens it, and both
 * answers end in Hide.
 */
#include "framework/ui/RateAppScreen.h"

#include "framework/publish/PublishManager.h"
#include "framework/services/DeploymentSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/device/Urls.h"
#include "platform/ui/widgets/Button.h"

namespace Quorvel::Standard {

using namespace Engine;

void RateAppScreen::Describe(FieldList<RateAppScreen>& f) {
    f.Field("rateAppBox", &RateAppScreen::rateAppBox);
    f.Field("sendEmailBox", &RateAppScreen::sendEmailBox);
    f.Field("yesButton", &RateAppScreen::yesButton);
    f.Field("noButton", &RateAppScreen::noButton);
    f.Field("mailAddress", &RateAppScreen::mailAddress);
}

void RateAppScreen::Awake() {
    if (RateAppBox* box = rateAppBox.Get()) {
        box->CloseAction.Add([this] { Hide(); }, Token());
        box->SubmitAction.Add(*this, &RateAppScreen::OnClickSubmitButton);
    }
    if (Button* button = yesButton.Get()) button->OnClick().Add(*this, &RateAppScreen::OnClickYesButton);
    if (Button* button = noButton.Get()) button->OnClick().Add(*this, &RateAppScreen::OnClickNoButton);
}

void RateAppScreen::Show(Callback<> notNowAction) {
    Object().SetActive(true);
    if (RateAppBox* box = rateAppBox.Get()) box->Show(std::move(notNowAction));
    if (SceneObject* mail = sendEmailBox.Get()) mail->SetActive(false);
}

void RateAppScreen::OnClickBackButton() {
    RateAppBox* box = rateAppBox.Get();
    SceneObject* mail = sendEmailBox.Get();
    if (box && box->Object().ActiveInHierarchy()) {
        box->Close();
    } else if (mail && mail->ActiveInHierarchy()) {
        OnClickNoButton();
    }
}

void RateAppScreen::OnClickSubmitButton(int starNum) {
    if (starNum == 0) return;
    // The object is deactivated directly, not through Close: Close runs CloseAction, which would
    // hide this whole screen and the mail box with it.
    if (RateAppBox* box = rateAppBox.Get()) box->Object().SetActive(false);
    if (starNum <= 3) {
        if (SceneObject* mail = sendEmailBox.Get()) mail->SetActive(true);
        return;
    }
    PublishManager::OpenProductPage();
    Hide();
}

std::string RateAppScreen::FeedbackMailAddress() {
    // The two fields differ in form: mailSubject is stored as plain text and escaped when the
    // address is joined, while mailBody is stored already escaped. A product named "A&B" gives the
    // subject "A&B Issue", which enters the address as "A%26B%20Issue".
    mailSubject = DeploymentSettings::ProductName() + " Issue";
    const std::string body = "Device Model : " + Device::DeviceModel() + "\n\nDevice OS : " + Device::OperatingSystem() +
                             "\n\n______\n\nTell us what you didn't like : \n\n";
    mailBody = EscapeURL(body);
    const std::string address = mailAddress.empty() ? DeploymentSettings::SupportMail() : mailAddress;
    return "mailto:" + address + "?subject=" + EscapeURL(mailSubject) + "&body=" + mailBody;
}

void RateAppScreen::OnClickYesButton() {
    Urls::Open(FeedbackMailAddress());
    Hide();
}

void RateAppScreen::OnClickNoButton() { Hide(); }

std::string RateAppScreen::EscapeURL(std::string_view url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size());
    for (const char c : url) {
        // Made unsigned because a negative char would give a wrong index into Hex after the shift.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                          byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (kept) {
            escaped += c;
        } else {
            escaped += '%';
            // The high four bits come first, then the low four: "&" is 0x26 and becomes "%26", and
            // a two-byte UTF-8 character such as 0xC3 0xA9 becomes "%C3%A9".
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace Quorvel::Standard
