#include "framework/services/StandardServicesComponents.h"

#include "framework/services/DeploymentSettings.h"
#include "framework/services/SaveDataManager.h"

namespace Quorvel::Standard {

void RegisterStandardServicesComponents() {
    Engine::RegisterComponent<DeploymentSettings>();
    Engine::RegisterComponent<SaveDataManager>();
}

}  // namespace Quorvel::Standard
