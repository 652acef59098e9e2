/*
 * Registers the publishing component types with the engine in one call, so a program needs no
 * knowledge of the single classes to load them.
 */
#include "framework/publish/StandardPublishComponents.h"

#include "framework/publish/HouseAdManager.h"
#include "framework/publish/PublishManager.h"
#include "framework/publish/desktop/DesktopAdNetwork.h"

namespace Quorvel::Standard {

void RegisterStandardPublishComponents() {
    Engine::RegisterComponent<PublishManager>();
    Engine::RegisterComponent<DesktopAdNetwork>();
    Engine::RegisterComponent<HouseAdManager>();
}

}  // namespace Quorvel::Standard
