#include "app/gallery/ScreenOpener.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"

namespace Gallery {

using namespace Engine;

void ScreenOpener::Describe(FieldList<ScreenOpener>& f) {
    f.Field("screen", &ScreenOpener::screen).Required();
    f.Field("openButton", &ScreenOpener::openButton);
}

void ScreenOpener::Awake() {
    if (Button* button = openButton.Get()) button->OnClick().Add(*this, &ScreenOpener::Open);
}

void ScreenOpener::Open() {
    if (Quorvel::Standard::BaseScreen* target = screen.Get()) {
        target->Show();
        return;
    }
    Log::Warning("ScreenOpener on '", Object().Path(), "': its screen is gone");
}

}  // namespace Gallery
