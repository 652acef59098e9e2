#pragma once
// Makes the framework's data components known to content loading by their
// type names: DataManager.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardDataComponents();

}  // namespace Quorvel::Standard
