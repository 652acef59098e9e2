#pragma once
// A procedural pattern laid over a drawn surface's colour in world space, so
// that the ground shows its motion: stripes across the Z axis, a checker of
// tiles, or soft value noise. `scale` is the length of one repeat in metres.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/graphics/Color.h"

namespace Engine {

enum class Pattern : std::uint8_t { None, Stripes, Tiles, Noise };

inline constexpr std::array<std::string_view, 4> PatternNames{"none", "stripes", "tiles", "noise"};

/// The pattern of that content name, or nothing.
std::optional<Pattern> PatternNamed(std::string_view name);

struct SurfacePattern {
    Pattern kind = Pattern::None;
    /// The pattern's colour, blended with the surface's own.
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float scale = 1.0f;
};

}  // namespace Engine
