#pragma once
// The title screen with its start button.

#include <functional>

#include "game/screens/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Game {

class MainScreen : public ScreenBase {
public:
    static constexpr std::string_view TypeName = "MainScreen";

    Engine::Ref<Engine::Button> StartButton;
    std::function<void()> startGame;

    static void Describe(Engine::FieldList<MainScreen>& f);

    void Awake() override;
    void OnClickStart();
    /// The same as a click on the start button.
    void StartGame() { OnClickStart(); }
};

}  // namespace Game
