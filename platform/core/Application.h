#pragma once
// The running application's own requests to its runner: Quit asks the runner
// of the active engine context (the window loop, the headless run) to end
// after the frame in progress, as the back key's "Quit?" dialog does.

#include "platform/core/EngineContext.h"

namespace Engine {

class Application {
public:
    /// Asks the active context's runner to stop after this frame; with no
    /// active context nothing can stop, which is logged.
    static void Quit();
    /// Whether something asked `context`'s runner to stop.
    [[nodiscard]] static bool QuitRequested(const EngineContext& context);
};

}  // namespace Engine
