/*
 * Registers the engine's mesh, figure and particle-burst components by type, so that one call
 * covers these three drawing components.
 */
#include "platform/render/RegisterRenderComponents.h"

#include "platform/render/Figure.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"

namespace Engine {

void RegisterRenderComponents() {
    RegisterComponent<MeshRenderer>();
    RegisterComponent<Figure>();
    RegisterComponent<ParticleBurst>();
}

}  // namespace Engine
