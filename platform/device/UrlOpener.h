#pragma once
// Opens an address outside the game: in the browser, the mail program or the
// store. An engine context may provide one as its UrlOpener service
// (`Provide<UrlOpener>`; tests and the gallery record what would be opened),
// which Urls::Open then uses.

#include <string_view>

namespace Engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens `url`; false when it is refused or cannot be handed on (the reason is logged).
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace Engine
