#pragma once
// Base of the game's four screens: a screen is shown by activating its
// object and hidden by deactivating it.

#include "platform/core/Scene.h"

namespace Game {

class ScreenBase : public Engine::Component {
public:
    /// Prepares the screen for a new stage; nothing in the base.
    virtual void Init() {}
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveSelf(); }
};

}  // namespace Game
