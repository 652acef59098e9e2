#include "game/screens/MainScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void MainScreen::Describe(FieldList<MainScreen>& f) { f.Field("StartButton", &MainScreen::StartButton); }

void MainScreen::Awake() {
    if (Button* button = StartButton.Get()) button->OnClick().Add(*this, &MainScreen::OnClickStart);
}

void MainScreen::OnClickStart() {
    startGame.Invoke();
}

}  // namespace Game
