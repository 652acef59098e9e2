#pragma once
// Opens an address with the desktop's URL handler (xdg-open): the program is
// started directly with the address as its one argument, never through a
// shell, so nothing in the address is interpreted. Open returns once the
// program has started; a thread of its own waits for it to end (so it leaves
// no defunct process) and logs when it reports a failure. The program gets
// /dev/null as input, no other descriptor of the game (a lock or a store file
// must not outlive the game in a browser) and default signal handling.

#include <string>
#include <string_view>

#include "platform/device/UrlOpener.h"

namespace Engine {

class DesktopUrlOpener : public UrlOpener {
public:
    /// `program` is looked up on PATH unless it holds a '/'.
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    /// False when the address rule refuses `url` or the program cannot be started (logged).
    bool Open(std::string_view url) override;

private:
    std::string program;
};

}  // namespace Engine
