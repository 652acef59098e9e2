#pragma once
// The maker's start-up splash as the application manager waits for it. The
// splash lives in framework/ui, which builds on this library: it provides
// itself as the engine context's StartupSplash while it is the instance.

#include "platform/core/Event.h"

namespace Quorvel::Standard {

class StartupSplash {
public:
    virtual ~StartupSplash() = default;
    /// True while the splash is on screen.
    [[nodiscard]] virtual bool SplashShown() const = 0;
    /// Run once when the splash ends.
    virtual Engine::Event<>& SplashEnded() = 0;
};

}  // namespace Quorvel::Standard
