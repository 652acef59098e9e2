#pragma once
// Style of a font's glyphs. Each style uses its own face of the font family
// (the regular face when the family has none for that style).

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ui/NamedEnumCodec.h"

namespace Engine {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

inline constexpr std::size_t FontStyleCount = 4;
inline constexpr std::array<std::string_view, FontStyleCount> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};

template <>
struct FieldCodec<FontStyle> : NamedEnumCodec<FontStyle, FontStyleNames> {};

}  // namespace Engine
