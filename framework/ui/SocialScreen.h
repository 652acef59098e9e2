#pragma once
// Offers the player a reward character for visiting one of the maker's
// social-network pages: the character's preview, Instagram, Facebook and
// Twitter buttons, and a not-now button. A social button opens its page
// (offline: the no-internet dialog, and the reward is still given), runs
// TakeAction, unlocks and selects the character and closes the screen two
// seconds later; not-now and the back key close it at once, except while the
// reward's two seconds run. One per engine context; the title decides when to
// Show it and listens to its two callbacks.
//
// The reward's wait runs on the application manager's object (so hiding this
// screen does not cut it short), in real time (a paused game still closes the
// screen), and holds the screen weakly: a screen destroyed meanwhile is not
// touched. Two social presses within the wait give the reward twice: TakeAction
// runs twice and, as the two waits end, CloseAction twice.
//
// Saved keys: "Social" (1 once the offer is done with), "CharacterState<id>"
// and "SelectedCharecter", through SaveDataManager.

#include <string_view>

#include "framework/ui/BaseScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/core/Routine.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Quorvel::Standard {

class SocialScreen final : public BaseScreen {
public:
    static constexpr std::string_view TypeName = "SocialScreen";
    /// How long the screen stays up after the reward is taken, in real seconds.
    static constexpr float CloseDelay = 2.0f;

    /// The character offered as the reward.
    int characterId;
    Engine::Ref<Engine::Image> characterImage;
    Engine::Ref<Engine::Button> instagramButton;
    Engine::Ref<Engine::Button> facebookButton;
    Engine::Ref<Engine::Button> twitterButton;
    Engine::Ref<Engine::Button> notNowButton;
    /// Set once the reward is taken in this showing (the screen is closing).
    bool takeCharacter = false;
    /// Run with characterId when the player takes the reward.
    Engine::Callback<int> TakeAction;
    /// Run when the screen closes, with whether the reward was taken; also
    /// (with false) when Show finds nothing to offer.
    Engine::Callback<bool> CloseAction;

    static void Describe(Engine::FieldList<SocialScreen>& f);

    /// The live instance in the active context, or nullptr.
    [[nodiscard]] static SocialScreen* Instance();
    /// The instance's characterId; 0 (logged) without one.
    [[nodiscard]] static int CharacterId();

    /// Takes the instance's place (a second copy deactivates its object) and
    /// makes the buttons run their handlers.
    void Awake() override;
    void OnDestroy() override;

    /// Needs no preparation.
    void Init() override {}
    /// Offers the reward: opens the screen with the character's preview when
    /// the character is still locked. Otherwise saves "Social" as 1, keeps the
    /// screen closed and runs CloseAction with false.
    void Show() override;
    /// The back key and the not-now button: closes the screen unless the reward was taken.
    void OnClickBackButton() override;
    void OnClickInstagramButton();
    void OnClickFacebookButton();
    void OnClickTwitterButton();
    /// Runs CloseAction with takeCharacter, then deactivates the screen.
    void Close();

private:
    /// Runs TakeAction and starts the reward's routine.
    void TakeReward();
    /// Saves the reward, waits CloseDelay real seconds and closes the screen if it still exists.
    static Engine::Routine RewardRoutine(Engine::Ref<SocialScreen> screen, int id);
};

}  // namespace Quorvel::Standard
