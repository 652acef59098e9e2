#pragma once
// Makes the framework's service components known to content loading by their
// type names: DeploymentSettings and SaveDataManager.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardServicesComponents();

}  // namespace Quorvel::Standard
