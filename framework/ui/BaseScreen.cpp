/*
 * Supplies the default hide; showing and the back key stay with deriving screens.
 */
#include "framework/ui/BaseScreen.h"

#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

void BaseScreen::Hide() { Object().SetActive(false); }

}  // namespace Quorvel::Standard
