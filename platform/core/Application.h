#pragma once
// The running application and its runner, per engine context. Quit asks the
// runner of the active context (the window loop, the headless run) to end
// after the frame in progress, as the back key's "Quit?" dialog does. A close
// request from outside (the user closing the window) goes through the
// context's quit-request handler, which decides whether to quit; without a
// handler the answer is yes.

#include <functional>

#include "platform/core/EngineContext.h"

namespace Engine {

class Application {
public:
    /// Asks the active context's runner to stop after this frame; with no
    /// active context nothing can stop, which is logged.
    static void Quit();
    /// Whether something asked `context`'s runner to stop.
    [[nodiscard]] static bool QuitRequested(const EngineContext& context);

    /// Installs the active context's quit-request handler, replacing the one
    /// before (an empty one restores the default yes). Outside any context
    /// there is nothing to install it in, which is logged.
    static void SetQuitRequestHandler(std::function<bool()> handler);
    /// The platform's request to quit `context` (its window was closed): asks
    /// the handler and, when it agrees, marks the quit requested. Returns the answer.
    static bool RequestQuit(EngineContext& context);
};

}  // namespace Engine
