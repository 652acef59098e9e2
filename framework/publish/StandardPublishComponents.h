#pragma once
// Makes the framework's publishing components known to content loading by
// their type names: PublishManager, HouseAdManager and DesktopAdNetwork (the
// desktop advertising network behind AdManager).

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardPublishComponents();

}  // namespace Quorvel::Standard
