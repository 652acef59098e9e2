#include "framework/ui/StandardUiComponents.h"

#include "framework/ui/CautionScreen.h"
#include "framework/ui/LogoScreen.h"
#include "platform/ui/UiComponents.h"

namespace Quorvel::Standard {

void RegisterStandardUiComponents() {
    Engine::RegisterUiComponents();
    Engine::RegisterComponent<LogoScreen>();
    Engine::RegisterComponent<CautionScreen>();
}

}  // namespace Quorvel::Standard
