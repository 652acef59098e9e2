#pragma once
// The sounds the framework plays, one file each. Count is the number of
// sounds, not a sound. SoundTypeNames gives each its name, which is also the
// stem of its file ("Sounds/Ring.wav").

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel::Standard {

enum class SoundType { TickTock = 0, Button = 1, Flap = 2, Ring = 3, Slide = 4, Wall = 5, Count = 6 };

inline constexpr std::size_t SoundTypeCount = static_cast<std::size_t>(SoundType::Count);
inline constexpr std::array<std::string_view, SoundTypeCount> SoundTypeNames{"TickTock", "Button", "Flap",
                                                                              "Ring",     "Slide",  "Wall"};

/// The sound named `name` exactly, or none.
[[nodiscard]] constexpr std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < SoundTypeCount; ++i)
        if (SoundTypeNames[i] == name) return static_cast<SoundType>(i);
    return std::nullopt;
}

}  // namespace Quorvel::Standard
