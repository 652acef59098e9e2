/*
 * Registers the five helper component types with the engine, one call each, so callers need not
 * include the helpers' own headers; a new helper needs its include and its line here.
 */
#include "framework/util/StandardUtilComponents.h"

#include "framework/util/ChasingCameraUnit.h"
#include "framework/util/CollisionDetector.h"
#include "framework/util/GoalFlag.h"
#include "framework/util/GridCellPositioner.h"
#include "framework/util/JoystickInputManager.h"

namespace Quorvel::Standard {

void RegisterStandardUtilComponents() {
    Engine::RegisterComponent<ChasingCameraUnit>();
    Engine::RegisterComponent<CollisionDetector>();
    Engine::RegisterComponent<GoalFlag>();
    Engine::RegisterComponent<JoystickInputManager>();
    Engine::RegisterComponent<GridCellPositioner>();
}

}  // namespace Quorvel::Standard
