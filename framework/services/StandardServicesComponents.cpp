#include "framework/services/StandardServicesComponents.h"

#include "framework/services/DeploymentSettings.h"
#include "framework/services/GameManager.h"
#include "framework/services/SaveDataManager.h"

namespace Quorvel::Standard {

void RegisterStandardServicesComponents() {
    Engine::RegisterComponent<DeploymentSettings>();
    Engine::RegisterComponent<SaveDataManager>();
    Engine::RegisterComponent<GameManager>();
}

}  // namespace Quorvel::Standard
