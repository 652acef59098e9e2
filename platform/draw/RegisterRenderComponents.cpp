#include "platform/draw/RegisterRenderComponents.h"

#include "platform/draw/Figure.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/render/SceneLook.h"

namespace Engine {

void RegisterRenderComponents() {
    RegisterComponent<MeshRenderer>();
    RegisterComponent<Figure>();
    RegisterComponent<ParticleBurst>();
    RegisterComponent<SceneLook>();
}

}  // namespace Engine
