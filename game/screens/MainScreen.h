#pragma once
// The title screen with its start button and a settings button; the scene
// conductor decides what each one does through the two callbacks. Content
// binds each button's click to OnClickStart or OnClickSettings. Each time the
// title shows, its entrance animations run: at once, or when the start-up
// splash that covers the title ends, so they are seen however the title comes.

#include "game/screens/ScreenBase.h"
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Operations.h"

namespace Engine {
class Button;
}

namespace Quorvel::Standard {
class UIAnimation;
}

namespace Game {

class MainScreen : public ScreenBase {
public:
    static constexpr std::string_view TypeName = "MainScreen";

    Engine::Ref<Engine::Button> StartButton;
    /// Opens the settings; may be left out of the title.
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Callback<> startGame;
    /// Run by a click on the settings button.
    Engine::Callback<> openSettings;
    /// Run forward each time the title shows (the name dropping in, the tagline fading in).
    std::vector<Engine::Ref<Quorvel::Standard::UIAnimation>> entrance;

    static void Describe(Engine::FieldList<MainScreen>& f);
    static void Operations(Engine::OperationList<MainScreen>& o);

    void OnClickStart();
    void OnClickSettings();
    /// The same as a click on the start button.
    void StartGame() { OnClickStart(); }

    void OnEnable() override;
    /// Starts every entrance animation.
    void PlayEntrance();

private:
    /// Runs the entrance now, or when the splash covering the title ends.
    void BeginEntrance();
    Engine::Routine EntranceAfterCreation();

    bool created = false;
    bool waitingForSplash = false;
};

}  // namespace Game
