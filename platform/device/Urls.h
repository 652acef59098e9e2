#pragma once
// Opening addresses from anywhere in the game: acts on the active engine
// context, which may provide its own UrlOpener (a recording one in tests and
// the gallery); without one the platform's opener (MakePlatformUrlOpener) opens
// the address.

#include <string_view>

namespace Engine {

class Urls {
public:
    /// Opens `url` with the active context's opener; false when it is refused, cannot be
    /// handed on, or no engine context is active (each logged).
    static bool Open(std::string_view url);
};

}  // namespace Engine
