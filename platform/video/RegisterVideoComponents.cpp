/*
 * Passes VideoPlayer to RegisterComponent, the one registration made for video.
 */
#include "platform/video/RegisterVideoComponents.h"

#include "platform/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoComponents() { RegisterComponent<VideoPlayer>(); }

}  // namespace Engine
