#pragma once
// Makes the video components known to content loading: VideoPlayer.

namespace Engine {

/// Call before loading content that uses them; calling again does nothing.
void RegisterVideoComponents();

}  // namespace Engine
