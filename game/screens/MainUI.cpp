/*
 * Moves the game between its four screens, each of which may be left unassigned, since every
 * reference is tested before use. Awake connects the closing of both end screens to HideAll, Init
 * goes back to the title, and Play, Fail and Complete switch on from there.
 */
#include "game/screens/MainUI.h"

#include <vector>

#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/LevelText.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PlayScreen.h"

namespace Game {

using namespace Engine;

void MainUI::Describe(FieldList<MainUI>& f) {
    f.Field("MainScreen", &MainUI::MainScreen);
    f.Field("PlayScreen", &MainUI::PlayScreen);
    f.Field("CompleteScreen", &MainUI::CompleteScreen);
    f.Field("FailScreen", &MainUI::FailScreen);
}

void MainUI::Awake() {
    // Inside this class the member CompleteScreen hides the type of the same name, hence the
    // Game:: qualifier.
    if (Game::CompleteScreen* screen = CompleteScreen.Get()) screen->closeScreens.Set(*this, &MainUI::HideAll);
    if (Game::FailScreen* screen = FailScreen.Get()) screen->closeScreens.Set(*this, &MainUI::HideAll);
}

void MainUI::HideAll() {
    if (MainScreen) MainScreen->Hide();
    if (PlayScreen) PlayScreen->Hide();
    if (FailScreen) FailScreen->Hide();
    if (CompleteScreen) CompleteScreen->Hide();
}

void MainUI::Init() {
    if (MainScreen) MainScreen->Show();
    if (PlayScreen) PlayScreen->Hide();
    if (FailScreen) FailScreen->Hide();
    if (CompleteScreen) CompleteScreen->Hide();
    // Clears the falls, gauge and reload display of the last stage, so that Play has only to show
    // the screen.
    if (PlayScreen) PlayScreen->Init();
}

void MainUI::Play() {
    if (MainScreen) MainScreen->Hide();
    if (PlayScreen) PlayScreen->Show();
}

void MainUI::Fail() {
    if (PlayScreen) {
        // Ends the gauge easing and any reload countdown; a countdown cut off here does not get to
        // its onReloadEnd call.
        PlayScreen->StopAllRoutines();
        PlayScreen->Hide();
    }
    if (FailScreen) FailScreen->Show();
}

void MainUI::Complete() {
    if (PlayScreen) {
        PlayScreen->StopAllRoutines();
        PlayScreen->Hide();
    }
    if (CompleteScreen) CompleteScreen->Show();
}

void MainUI::ShowLevel(int level) {
    std::vector<LevelText*> texts;
    Object().GetComponentsInChildren(texts, true);
    for (LevelText* text : texts) text->Show(level);
}

}  // namespace Game
