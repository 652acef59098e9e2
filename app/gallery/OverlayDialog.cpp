/*
 * Raises one of the framework's shared dialogs, picked by the field show, a single time per
 * component. Update sets raised before it calls Raise, and Raise first hides the logo screen, if
 * there is one, and then maps the kind to its CommonUI call.
 */
#include "app/gallery/OverlayDialog.h"

#include "framework/ui/CommonUI.h"
#include "framework/ui/LogoScreen.h"
#include "platform/core/SceneObject.h"

namespace Gallery {

using Quorvel::Standard::CommonUI;
using Quorvel::Standard::LogoScreen;

void OverlayDialog::Describe(Engine::FieldList<OverlayDialog>& f) { f.Field("show", &OverlayDialog::show); }

void OverlayDialog::Update() {
    // Nothing resets raised, so a dialog that has been closed is not raised again by later frames.
    if (raised) return;
    raised = true;
    Raise();
}

void OverlayDialog::Raise() {
    if (LogoScreen* logo = LogoScreen::Instance()) logo->Object().SetActive(false);
    switch (show) {
        case OverlayDialogKind::Caution:
            CommonUI::ShowCautionScreen("Saved data repaired", "A damaged record was set aside; your progress is kept.");
            break;
        case OverlayDialogKind::AdCaution: CommonUI::ShowAdCautionScreen(); break;
        case OverlayDialogKind::NoInternet: CommonUI::ShowInternetCautionScreen(); break;
        case OverlayDialogKind::ForceUpdate: CommonUI::ShowForceUpdateScreen(); break;
        case OverlayDialogKind::Exit: CommonUI::ShowExitScreen(); break;
        case OverlayDialogKind::RateApp: CommonUI::ShowRateAppScreen(); break;
        case OverlayDialogKind::Blind: CommonUI::ShowBlind(); break;
    }
}

}  // namespace Gallery
