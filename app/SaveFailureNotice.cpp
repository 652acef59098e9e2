/*
 * Shows a problem in the overlay's caution dialog, stops scaled game time, and then tells when
 * that dialog is no longer up. Show needs the session's context to be active, and Closed also
 * answers true when no dialog was ever shown.
 */
#include "app/SaveFailureNotice.h"

#include <cctype>

#include "framework/ui/CommonUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace App {

using Quorvel::Standard::CommonUI;

bool SaveFailureNotice::Show(const std::string& problem) {
    const CommonUI* overlay = CommonUI::Instance();
    dialog = overlay ? overlay->cautionScreen.Get() : nullptr;
    if (!dialog) return false;
    std::string body = problem;
    // toupper is defined only for unsigned char values and EOF, so a byte above 127 must not reach
    // it as a negative char.
    if (!body.empty()) body.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(body.front())));
    body += ". The game ends when you close this message.";
    // Nothing plays on behind the message: no more progress that cannot be kept.
    Engine::Time::SetTimeScale(0.0f);
    dialog->Show(Head, body);
    return true;
}

bool SaveFailureNotice::Closed() const {
    const Quorvel::Standard::CautionScreen* shown = dialog.Get();
    return !shown || !shown->Object().ActiveSelf();
}

}  // namespace App
