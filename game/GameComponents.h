#pragma once
// Makes every component type the game's content can name known to content
// loading: the engine's, the framework's, the game's own.

namespace Game {

void RegisterGameComponents();

}  // namespace Game
