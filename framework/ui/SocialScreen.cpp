/*
 * Offers a character in return for opening a social page. Awake claims the single instance slot
 * and connects the buttons; Show opens the offer, or reports false through CloseAction if the
 * character is no longer locked. A social button leads to TakeReward, which announces the
 * character through TakeAction and starts RewardRoutine to save the unlock, wait and close.
 * takeCharacter links these steps: Show clears it, the routine sets it, the back action checks it
 * and Close reports it.
 */
#include "framework/ui/SocialScreen.h"

#include "framework/publish/PublishManager.h"
#include "framework/services/GameManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/SpriteAtlasManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace Quorvel::Standard {

using namespace Engine;

void SocialScreen::Describe(FieldList<SocialScreen>& f) {
    f.Field("characterId", &SocialScreen::characterId, 0);
    f.Field("characterImage", &SocialScreen::characterImage);
    f.Field("instagramButton", &SocialScreen::instagramButton);
    f.Field("facebookButton", &SocialScreen::facebookButton);
    f.Field("twitterButton", &SocialScreen::twitterButton);
    f.Field("notNowButton", &SocialScreen::notNowButton);
}

SocialScreen* SocialScreen::Instance() { return ServiceSlot<SocialScreen>::Get(); }

int SocialScreen::CharacterId() {
    if (const SocialScreen* screen = Instance()) return screen->characterId;
    Log::Warning("SocialScreen::CharacterId: no instance; 0 is returned");
    return 0;
}

void SocialScreen::Awake() {
    EngineContext& context = Object().GetScene()->Context();
    // The slot is claimed before any button is connected, so a rejected copy returns without
    // listeners.
    if (!ServiceSlot<SocialScreen>::Set(context, *this)) {
        Log::Warning("SocialScreen on '", Object().Path(), "': '", ServiceSlot<SocialScreen>::Get(context)->Object().Path(),
                     "' is already the instance; this copy deactivates its object");
        Object().SetActive(false);
        return;
    }
    if (Button* button = instagramButton.Get()) button->OnClick().Add(*this, &SocialScreen::OnClickInstagramButton);
    if (Button* button = facebookButton.Get()) button->OnClick().Add(*this, &SocialScreen::OnClickFacebookButton);
    if (Button* button = twitterButton.Get()) button->OnClick().Add(*this, &SocialScreen::OnClickTwitterButton);
    // Through a virtual call, so that not-now runs the most derived back action.
    if (Button* button = notNowButton.Get()) button->OnClick().Add([this] { OnClickBackButton(); }, Token());
}

void SocialScreen::OnDestroy() {
    if (Scene* scene = Object().GetScene()) ServiceSlot<SocialScreen>::Reset(scene->Context(), *this);
}

void SocialScreen::Show() {
    // Any state but Lock means there is nothing left to give; the object is not activated on this
    // path.
    if (SaveDataManager::GetCharacterState(characterId) != CharacterState::Lock) {
        SaveDataManager::SetSocial(true);
        // A title waiting for the screen to close is told that nothing was offered.
        CloseAction.Invoke(false);
        return;
    }
    Object().SetActive(true);
    if (Image* image = characterImage.Get()) {
        std::shared_ptr<Sprite> preview = SpriteAtlasManager::GetSharkPreview(characterId);
        // Without a preview the image shows nothing rather than a blank square.
        image->SetEnabled(preview != nullptr);
        image->SetSprite(std::move(preview));
    }
    // Clears the result of an earlier offer; left true, it would make the back button do nothing
    // and Close report a reward not taken this time.
    takeCharacter = false;
}

void SocialScreen::OnClickBackButton() {
    // Ignored while a reward waits to close. Otherwise not-now would close the screen and the
    // routine would close it again, invoking CloseAction twice.
    if (!takeCharacter) Close();
}

void SocialScreen::OnClickInstagramButton() {
    (void)PublishManager::OpenInstagramPage();
    TakeReward();
}

void SocialScreen::OnClickFacebookButton() {
    (void)PublishManager::OpenFacebookPage();
    TakeReward();
}

void SocialScreen::OnClickTwitterButton() {
    (void)PublishManager::OpenTwitterPage();
    TakeReward();
}

void SocialScreen::TakeReward() {
    // Invoked before the routine is created, so a listener runs before this reward's state and
    // selection are saved.
    TakeAction.Invoke(characterId);
    if (GameManager::Instance()) {
        // The routine runs on the manager, apart from this screen, so it takes a Ref and a copy of
        // the id instead of using members directly.
        GameManager::StartStaticRoutine(RewardRoutine(Ref<SocialScreen>(this), characterId));
        return;
    }
    // Without the application manager the reward is still saved; the wait
    // then runs on this screen, and hiding it meanwhile cuts the wait short.
    Log::Warning("SocialScreen on '", Object().Path(), "': no GameManager to run the reward's wait; it runs on the screen");
    StartRoutine(RewardRoutine(Ref<SocialScreen>(this), characterId));
}

Routine SocialScreen::RewardRoutine(Ref<SocialScreen> screen, int id) {
    // All saving comes before the wait, so a wait that is cut short loses the closing step but not
    // the unlock.
    SaveDataManager::SetSocial(true);
    if (SocialScreen* live = screen.Get()) live->takeCharacter = true;
    SaveDataManager::SetCharacterState(id, CharacterState::Unlock);
    SaveDataManager::SetSelectedCharacter(id);
    co_await WaitForSecondsRealtime(CloseDelay);
    // The screen is looked up again because it may have been destroyed during the wait; a pointer
    // from before it could dangle.
    if (SocialScreen* live = screen.Get()) live->Close();
}

void SocialScreen::Close() {
    // Listeners hear the result while the object is still active: true after a reward, false after
    // not-now.
    CloseAction.Invoke(takeCharacter);
    Object().SetActive(false);
}

}  // namespace Quorvel::Standard
