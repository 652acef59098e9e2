#include "game/screens/MainScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void MainScreen::Describe(FieldList<MainScreen>& f) {
    f.Field("StartButton", &MainScreen::StartButton);
    f.Field("settingsButton", &MainScreen::settingsButton);
}

void MainScreen::Operations(OperationList<MainScreen>& o) {
    o.Operation("OnClickStart", &MainScreen::OnClickStart);
    o.Operation("OnClickSettings", &MainScreen::OnClickSettings);
}

void MainScreen::OnClickStart() {
    startGame.Invoke();
}

void MainScreen::OnClickSettings() { openSettings.Invoke(); }

}  // namespace Game
