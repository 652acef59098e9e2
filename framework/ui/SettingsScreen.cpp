/*
 * Runs the settings panel from opening to closing. Awake connects the buttons, Show activates the
 * object and matches the toggle to the saved sound state, and Update looks for presses on the
 * backdrop. The back button and the backdrop both close through OnClickBackButton. The sound
 * setting itself lives in SaveDataManager; the screen keeps no copy.
 */
#include "framework/ui/SettingsScreen.h"

#include "framework/publish/PublishManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace Quorvel::Standard {

using namespace Engine;

void SettingsScreen::Describe(FieldList<SettingsScreen>& f) {
    f.Field("BackButton", &SettingsScreen::BackButton);
    f.Field("SoundButton", &SettingsScreen::SoundButton);
    f.Field("SoundImage", &SettingsScreen::SoundImage);
    f.Field("SoundOn", &SettingsScreen::SoundOn);
    f.Field("SoundOff", &SettingsScreen::SoundOff);
    f.Field("FacebookButton", &SettingsScreen::FacebookButton);
    f.Field("InstagramButton", &SettingsScreen::InstagramButton);
    f.Field("TwitterButton", &SettingsScreen::TwitterButton);
}

void SettingsScreen::Awake() {
    // Through a virtual call, so that the back button runs the most derived close.
    if (Button* button = BackButton.Get()) button->OnClick().Add([this] { OnClickBackButton(); }, Token());
    if (Button* button = SoundButton.Get()) button->OnClick().Add(*this, &SettingsScreen::OnClickSoundButton);
    if (Button* button = FacebookButton.Get()) button->OnClick().Add(*this, &SettingsScreen::OnClickFacebookButton);
    if (Button* button = InstagramButton.Get()) button->OnClick().Add(*this, &SettingsScreen::OnClickInstagramButton);
    if (Button* button = TwitterButton.Get()) button->OnClick().Add(*this, &SettingsScreen::OnClickTwitterButton);
}

void SettingsScreen::Update() {
    const Input* input = Input::Current();
    // Frames without a new press end here, so the raycast below runs once per press and not once
    // per frame.
    if (!input || !input->PointerDown()) return;
    const EventSystem* events = EventSystem::Current();
    if (!events) {
        // The flag limits the warning to one per screen; otherwise each press would log it again.
        if (!reportedNoEventSystem) {
            reportedNoEventSystem = true;
            Log::Warning("SettingsScreen on '", Object().Path(), "': no event system; a press on the backdrop cannot close it");
        }
        return;
    }
    pointer.position = input->PointerPosition();
    pointer.pressPosition = pointer.position;
    events->RaycastAll(pointer.position, touchResults);
    pointer.hit = touchResults.empty() ? nullptr : touchResults.front().object;
    // Just the front hit is compared. With a panel element in front and the backdrop second, the
    // screen stays open. The match is by object name, so renaming the backdrop object stops it
    // from closing the screen.
    if (!touchResults.empty() && touchResults.front().object->Name() == BlindName) OnClickBackButton();
}

void SettingsScreen::Show() {
    Object().SetActive(true);
    // Read afresh at each opening, so a change made elsewhere while the screen was closed is
    // shown.
    ShowSoundState(SaveDataManager::SoundState());
}

void SettingsScreen::OnClickBackButton() { Object().SetActive(false); }

void SettingsScreen::ShowSoundState(bool on) {
    if (Image* image = SoundImage.Get()) image->SetSprite(on ? SoundOn : SoundOff);
}

void SettingsScreen::OnClickSoundButton() {
    // Flips the stored value, not the displayed sprite. If sound is saved as on, this gives false:
    // the off sprite is shown, false is saved and playback stops. Turning it back on starts no
    // sound here.
    const bool on = !SaveDataManager::SoundState();
    ShowSoundState(on);
    SaveDataManager::SetSoundState(on);
    if (!on) SoundManager::Stop();
}

void SettingsScreen::OnClickFacebookButton() { (void)PublishManager::OpenFacebookPage(); }

void SettingsScreen::OnClickInstagramButton() { (void)PublishManager::OpenInstagramPage(); }

void SettingsScreen::OnClickTwitterButton() { (void)PublishManager::OpenTwitterPage(); }

}  // namespace Quorvel::Standard
