#pragma once

namespace Engine {

/// Makes the draw components (MeshRenderer, Figure, ParticleBurst) known to content loading.
void RegisterRenderComponents();

}  // namespace Engine
