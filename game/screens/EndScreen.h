#pragma once
// What the fail and complete screens share: a next button that starts the
// next load and then hides all screens. Content binds the button's click to
// OnClickNext.

#include "game/screens/ScreenBase.h"
#include "platform/core/Callback.h"
#include "platform/core/Operations.h"

namespace Engine {
class Button;
}

namespace Game {

class EndScreen : public ScreenBase {
public:
    Engine::Ref<Engine::Button> nextButton;
    /// Starts a load and runs the callback it is given when the load is over.
    Engine::Callback<Engine::Callback<>> loadMap;
    Engine::Callback<> sceneInit;
    Engine::Callback<> closeScreens;

    static void Describe(Engine::FieldList<EndScreen>& f);
    /// Offered by both end screens.
    template <typename T>
    static void Operations(Engine::OperationList<T>& o) {
        o.Operation("OnClickNext", &EndScreen::OnClickNext);
    }

    void OnClickNext();
    /// Starts the load (loadMap with sceneInit), then hides the screens.
    void Next();
};

}  // namespace Game
