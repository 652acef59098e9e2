/*
 * Hands DataManager to the engine's component registry, the one type registered here.
 */
#include "framework/data/StandardDataComponents.h"

#include "framework/data/DataManager.h"

namespace Quorvel::Standard {

void RegisterStandardDataComponents() { Engine::RegisterComponent<DataManager>(); }

}  // namespace Quorvel::Standard
