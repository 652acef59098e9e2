#pragma once
// Makes the framework's animation components known to content loading by
// their type names: SimpleMoveAnimation, SimpleRotateAnimation,
// SimpleScaleAnimation, UIBlinkAnimation, UIFadeAnimation, UIRotateAnimation,
// UIMoveAnimation, UIScaleAnimation, UIAnimationReverser, UIButtonAnimation
// and UINumberAnimation (with the UI components they work on).

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardAnimationComponents();

}  // namespace Quorvel::Standard
