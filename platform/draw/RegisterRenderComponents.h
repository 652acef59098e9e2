#pragma once

namespace Engine {

/// Makes the draw components (MeshRenderer, Figure, ParticleBurst) and the
/// scene's look (SceneLook) known to content loading.
void RegisterRenderComponents();

}  // namespace Engine
