#pragma once
// What the fail and complete screens share: a next button that starts the
// next load and then hides all screens.

#include <functional>

#include "game/screens/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Game {

class EndScreen : public ScreenBase {
public:
    Engine::Ref<Engine::Button> nextButton;
    std::function<void(std::function<void()>)> loadMap;
    std::function<void()> sceneInit;
    std::function<void()> closeScreens;

    static void Describe(Engine::FieldList<EndScreen>& f);

    void Awake() override;
    void OnClickNext() { Next(); }
    /// Starts the load (loadMap with sceneInit), then hides the screens.
    void Next();
};

}  // namespace Game
