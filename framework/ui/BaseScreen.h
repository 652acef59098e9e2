#pragma once
// The base of every full-screen UI screen of the framework: a screen is shown
// while its object is active and hidden while it is not; there is no other
// visibility flag. A container (BaseUI) or another owner calls Init once
// before the screen is first hidden, then Show and Hide as it needs, and
// offers the back key to the topmost active screen through OnClickBackButton.

#include "platform/core/Callback.h"
#include "platform/core/Component.h"

namespace Quorvel::Standard {

class BaseScreen : public Engine::Component {
public:
    /// A place for an owner to keep what the back key should run for this
    /// screen; empty by default and never read by the base.
    Engine::Callback<> BackButtonAction;

    /// One-time preparation, before the screen is first hidden.
    virtual void Init() = 0;
    /// Makes the screen visible and sets it up for display.
    virtual void Show() = 0;
    /// Hides the screen: deactivates its object.
    virtual void Hide();
    /// What the back key does while this is the topmost active screen.
    virtual void OnClickBackButton() = 0;
};

}  // namespace Quorvel::Standard
