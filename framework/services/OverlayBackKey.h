#pragma once
// What the application manager offers the back key to first: the shared
// overlay's dialogs. The overlay lives in framework/ui, which builds on this
// library, so it implements this and the manager finds it among its children.

namespace Quorvel::Standard {

class OverlayBackKey {
public:
    virtual ~OverlayBackKey() = default;
    /// True when one of the overlay's dialogs took the key.
    virtual bool OnClickBackButton() = 0;
};

}  // namespace Quorvel::Standard
