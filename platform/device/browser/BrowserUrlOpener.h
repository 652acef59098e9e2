#pragma once
// Opens an address with the browser: window.open in a new tab (a mailto
// address goes to the mail program the browser has), with no way back to
// the game's page (the opener is cut). The address rule (AdmitUrl) is the
// desktop's: http, https and mailto only.

#include <string_view>

#include "platform/device/UrlOpener.h"

namespace Engine {

class BrowserUrlOpener : public UrlOpener {
public:
    /// False when the address rule refuses `url` or the browser opens nothing
    /// (a pop-up blocker; logged).
    bool Open(std::string_view url) override;
};

}  // namespace Engine
