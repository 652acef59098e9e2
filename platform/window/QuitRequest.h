#pragma once
// The application's say on quitting: when the user asks to close the window,
// the installed handler decides whether the application quits (a game might
// first ask "really quit?"). Without a handler the answer is yes.

#include <functional>

namespace Engine {

class QuitRequest {
public:
    /// Installs the handler (an empty one restores the default yes).
    static void SetHandler(std::function<bool()> handler);
    /// Asks the handler whether to quit now.
    static bool Ask();
};

}  // namespace Engine
