#pragma once
// The music the framework plays, one looped file each, beside the sounds:
// the title's and the play's. Count is the number of music loops, not one.
// MusicTypeNames gives each its name, which is also the stem of its file
// ("Sounds/TitleMusic.wav").

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel::Standard {

enum class MusicType { Title = 0, Play = 1, Count = 2 };

inline constexpr std::size_t MusicTypeCount = static_cast<std::size_t>(MusicType::Count);
inline constexpr std::array<std::string_view, MusicTypeCount> MusicTypeNames{"TitleMusic", "PlayMusic"};

/// The music named `name` exactly, or none.
[[nodiscard]] constexpr std::optional<MusicType> MusicTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < MusicTypeCount; ++i)
        if (MusicTypeNames[i] == name) return static_cast<MusicType>(i);
    return std::nullopt;
}

}  // namespace Quorvel::Standard
