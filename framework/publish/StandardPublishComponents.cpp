#include "framework/publish/StandardPublishComponents.h"

#include "framework/publish/PublishManager.h"
#include "framework/publish/desktop/DesktopAdNetwork.h"

namespace Quorvel::Standard {

void RegisterStandardPublishComponents() {
    Engine::RegisterComponent<PublishManager>();
    Engine::RegisterComponent<DesktopAdNetwork>();
}

}  // namespace Quorvel::Standard
