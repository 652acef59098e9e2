#include "framework/ui/StandardUiComponents.h"

#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/HouseAdNative.h"
#include "framework/ui/LogoScreen.h"
#include "framework/ui/RateAppBox.h"
#include "framework/ui/RateAppScreen.h"
#include "framework/ui/RateStar.h"
#include "platform/ui/UiComponents.h"
#include "platform/video/RegisterVideoComponents.h"

namespace Quorvel::Standard {

void RegisterStandardUiComponents() {
    Engine::RegisterUiComponents();
    Engine::RegisterVideoComponents();
    Engine::RegisterComponent<LogoScreen>();
    Engine::RegisterComponent<CautionScreen>();
    Engine::RegisterComponent<RateStar>();
    Engine::RegisterComponent<RateAppBox>();
    Engine::RegisterComponent<RateAppScreen>();
    Engine::RegisterComponent<CommonUI>();
    Engine::RegisterComponent<HouseAdNative>();
}

}  // namespace Quorvel::Standard
