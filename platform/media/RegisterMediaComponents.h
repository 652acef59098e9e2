#pragma once
// Makes the media components known to content loading: SoundRecipe.

namespace Engine {

/// Call before loading content that uses them; calling again does nothing.
void RegisterMediaComponents();

}  // namespace Engine
