#pragma once
// Opens an address outside the game: in the browser, the mail program or the
// store. An engine context may provide one as its UrlOpener service
// (`Provide<UrlOpener>`; tests and the gallery record what would be opened),
// which Urls::Open then uses; without one the platform's opener does.

#include <memory>
#include <string_view>

namespace Engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens `url`; false when it is refused or cannot be handed on (the reason is logged).
    virtual bool Open(std::string_view url) = 0;
};

/// The platform's own opener: the desktop's URL handler (DesktopUrlOpener),
/// or the browser's window.open (BrowserUrlOpener).
[[nodiscard]] std::unique_ptr<UrlOpener> MakePlatformUrlOpener();

}  // namespace Engine
