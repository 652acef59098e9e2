#include "game/screens/MainScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void MainScreen::Describe(FieldList<MainScreen>& f) {
    f.Field("StartButton", &MainScreen::StartButton);
    f.Field("settingsButton", &MainScreen::settingsButton);
}

void MainScreen::Awake() {
    if (Button* button = StartButton.Get()) button->OnClick().Add(*this, &MainScreen::OnClickStart);
    if (Button* button = settingsButton.Get()) button->OnClick().Add(*this, &MainScreen::OnClickSettings);
}

void MainScreen::OnClickStart() {
    startGame.Invoke();
}

void MainScreen::OnClickSettings() { openSettings.Invoke(); }

}  // namespace Game
