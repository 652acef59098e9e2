#pragma once
// Where text (or a block of cells) sits inside its rectangle.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ui/NamedEnumCodec.h"

namespace Engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

inline constexpr std::array<std::string_view, 9> TextAnchorNames{
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor, TextAnchorNames> {};

/// Horizontal share of the free space left of the content: 0 (left), 0.5 or 1 (right).
inline float HorizontalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
/// Vertical share of the free space above the content: 0 (upper), 0.5 or 1 (lower).
inline float VerticalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace Engine
