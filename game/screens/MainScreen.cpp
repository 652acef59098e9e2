#include "game/screens/MainScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void MainScreen::Describe(FieldList<MainScreen>& f) { f.Field("StartButton", &MainScreen::StartButton); }

void MainScreen::Awake() {
    Ref<MainScreen> self(this);
    if (Button* button = StartButton.Get()) button->OnClick().Add(
            [self] {
        if (MainScreen* screen = self.Get()) screen->OnClickStart();
            },
            Token());
}

void MainScreen::OnClickStart() {
    if (startGame) startGame();
}

}  // namespace Game
