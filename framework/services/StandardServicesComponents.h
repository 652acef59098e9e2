#pragma once
// Makes the framework's service components known to content loading by their
// type names: DeploymentSettings, SaveDataManager and the device services
// (DeviceManager, IOSInstallChecker, DeviceDisplay, NotificationManager), and
// SoundManager with the sound recipes of the content (SoundRecipe), and the
// object pool (ObjectManager).

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardServicesComponents();

}  // namespace Quorvel::Standard
