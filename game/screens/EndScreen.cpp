/*
 * Turns the next button's click into callbacks set from outside, so the screen itself knows
 * nothing of how loading or closing is done.
 */
#include "game/screens/EndScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void EndScreen::Describe(FieldList<EndScreen>& f) { f.Field("nextButton", &EndScreen::nextButton); }

void EndScreen::OnClickNext() {
    Next();
}

void EndScreen::Next() {
    loadMap.Invoke(sceneInit);
    closeScreens.Invoke();
}

}  // namespace Game
