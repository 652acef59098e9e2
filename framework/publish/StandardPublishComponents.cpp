#include "framework/publish/StandardPublishComponents.h"

#include "framework/publish/PublishManager.h"

namespace Quorvel::Standard {

void RegisterStandardPublishComponents() { Engine::RegisterComponent<PublishManager>(); }

}  // namespace Quorvel::Standard
