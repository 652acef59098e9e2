#pragma once
// Makes the framework's gameplay helpers known to content loading by their
// type names: ChasingCameraUnit, CollisionDetector, GoalFlag,
// JoystickInputManager and GridCellPositioner.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardUtilComponents();

}  // namespace Quorvel::Standard
