#pragma once
// The event a collision detector fires for each collider it finds, with the
// collider's object.

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using DetectEvent = Engine::Event<Engine::SceneObject&>;

}  // namespace Quorvel::Standard
