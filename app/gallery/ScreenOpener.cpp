/*
 * Shows the referenced framework screen at start and on each Open operation, or logs a warning
 * when the reference is empty.
 */
#include "app/gallery/ScreenOpener.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Gallery {

using namespace Engine;

void ScreenOpener::Describe(FieldList<ScreenOpener>& f) {
    f.Field("screen", &ScreenOpener::screen).Required();
}

void ScreenOpener::Operations(OperationList<ScreenOpener>& o) {
    o.Operation("Open", &ScreenOpener::Open);
}

void ScreenOpener::Open() {
    // Resolved anew on each call, since the screen may have gone since the last one.
    if (Quorvel::Standard::BaseScreen* target = screen.Get()) {
        target->Show();
        return;
    }
    Log::Warning("ScreenOpener on '", Object().Path(), "': its screen is gone");
}

}  // namespace Gallery
