/*
 * Hands ten framework component types to the engine's registry and lets the media library add its
 * own within the same call. No state is kept in this code: the one function simply runs from top
 * to bottom.
 */
#include "framework/services/StandardServicesComponents.h"

#include "framework/services/DeploymentSettings.h"
#include "framework/services/DeviceDisplay.h"
#include "framework/services/DeviceManager.h"
#include "framework/services/GameManager.h"
#include "framework/services/IOSInstallChecker.h"
#include "framework/services/IoGameManager.h"
#include "framework/services/NotificationManager.h"
#include "framework/services/ObjectManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "platform/media/RegisterMediaComponents.h"

namespace Quorvel::Standard {

void RegisterStandardServicesComponents() {
    Engine::RegisterComponent<DeploymentSettings>();
    Engine::RegisterComponent<SaveDataManager>();
    Engine::RegisterComponent<SoundManager>();
    // The sound recipes live in the content beside the manager's templates.
    Engine::RegisterMediaComponents();
    Engine::RegisterComponent<GameManager>();
    Engine::RegisterComponent<DeviceManager>();
    Engine::RegisterComponent<IOSInstallChecker>();
    Engine::RegisterComponent<DeviceDisplay>();
    Engine::RegisterComponent<NotificationManager>();
    Engine::RegisterComponent<ObjectManager>();
    // A further service needs two additions: its header among the includes above, and its own
    // RegisterComponent line here, since the class itself is the template argument.
    Engine::RegisterComponent<IoGameManager>();
}

}  // namespace Quorvel::Standard
