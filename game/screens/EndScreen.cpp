#include "game/screens/EndScreen.h"

#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void EndScreen::Describe(FieldList<EndScreen>& f) { f.Field("nextButton", &EndScreen::nextButton); }

void EndScreen::Awake() {
    Ref<EndScreen> self(this);
    if (Button* button = nextButton.Get()) button->OnClick().Add(
            [self] {
        if (EndScreen* screen = self.Get()) screen->OnClickNext();
            },
            Token());
}

void EndScreen::Next() {
    if (loadMap) loadMap(sceneInit);
    if (closeScreens) closeScreens();
}

}  // namespace Game
