#pragma once
// The framework's settings panel: a sound on/off toggle, buttons that open the
// maker's social-network pages, and a close button. A press on the dimmed
// backdrop around the panel closes it too: the screen's template carries a
// full-screen object named "Blind" behind the panel, and a press whose
// topmost UI element (the event system's full hit list, topmost first) is
// that object closes the screen. A press on the panel, or on a dialog raised
// above it, does not.
//
// The toggle shows the saved "SoundState" when the screen opens; turning the
// sound off also stops what the sound manager is playing (its loop too).
// Offline, a social button raises the overlay's no-internet dialog (see
// PublishManager) and the screen stays open. Open while its object is active.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ui/BaseScreen.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Quorvel::Standard {

class SettingsScreen final : public BaseScreen {
public:
    static constexpr std::string_view TypeName = "SettingsScreen";
    /// The name of the backdrop object a press on which closes the screen.
    static constexpr std::string_view BlindName = "Blind";

    Engine::Ref<Engine::Button> BackButton;
    Engine::Ref<Engine::Button> SoundButton;
    /// Shows SoundOn or SoundOff.
    Engine::Ref<Engine::Image> SoundImage;
    std::shared_ptr<Engine::Sprite> SoundOn;
    std::shared_ptr<Engine::Sprite> SoundOff;
    Engine::Ref<Engine::Button> FacebookButton;
    Engine::Ref<Engine::Button> InstagramButton;
    Engine::Ref<Engine::Button> TwitterButton;
    /// The pointer as the last press saw it, reused by every hit test.
    Engine::PointerEventData pointer;
    /// Every UI element under the last press, topmost first.
    std::vector<Engine::RaycastResult> touchResults;

    static void Describe(Engine::FieldList<SettingsScreen>& f);

    /// Makes the buttons run their handlers.
    void Awake() override;
    /// While open: closes the screen when the primary pointer went down this
    /// frame on the backdrop (see the header).
    void Update() override;

    /// Needs no preparation.
    void Init() override {}
    /// Opens the screen with the toggle showing the saved sound setting.
    void Show() override;
    /// Closes the screen.
    void OnClickBackButton() override;

    /// Turns the saved sound setting over and shows it; turning it off stops
    /// the sound that is playing.
    void OnClickSoundButton();
    /// Open the maker's pages; offline they raise the no-internet dialog instead.
    void OnClickFacebookButton();
    void OnClickInstagramButton();
    void OnClickTwitterButton();

private:
    void ShowSoundState(bool on);

    bool reportedNoEventSystem = false;
};

}  // namespace Quorvel::Standard
