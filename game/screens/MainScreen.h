#pragma once
// The title screen with its start button.

#include "game/screens/ScreenBase.h"
#include "platform/core/Callback.h"

namespace Engine {
class Button;
}

namespace Game {

class MainScreen : public ScreenBase {
public:
    static constexpr std::string_view TypeName = "MainScreen";

    Engine::Ref<Engine::Button> StartButton;
    Engine::Callback<> startGame;

    static void Describe(Engine::FieldList<MainScreen>& f);

    void Awake() override;
    void OnClickStart();
    /// The same as a click on the start button.
    void StartGame() { OnClickStart(); }
};

}  // namespace Game
