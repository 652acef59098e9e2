/*
 * Tells content loading, in one call, which component types it can create for drawing; a type used
 * in content but registered nowhere else must be added to this list.
 */
#include "platform/draw/RegisterRenderComponents.h"

#include "platform/draw/Figure.h"
#include "platform/draw/GroundOpening.h"
#include "platform/draw/HoledSurface.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/render/SceneLook.h"

namespace Engine {

void RegisterRenderComponents() {
    RegisterComponent<MeshRenderer>();
    RegisterComponent<Figure>();
    RegisterComponent<ParticleBurst>();
    RegisterComponent<GroundOpening>();
    RegisterComponent<HoledSurface>();
    RegisterComponent<SceneLook>();
}

}  // namespace Engine
