#include "framework/publish/StandardPublishComponents.h"

#include "framework/publish/HouseAdManager.h"
#include "framework/publish/PublishManager.h"

namespace Quorvel::Standard {

void RegisterStandardPublishComponents() {
    Engine::RegisterComponent<PublishManager>();
    Engine::RegisterComponent<HouseAdManager>();
}

}  // namespace Quorvel::Standard
