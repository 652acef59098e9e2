#pragma once
// The colours of the framework's pictures (StandardArt.h), for screens whose
// texts and fills should match them: white panels on a cool grey, an indigo
// accent for the primary button and the logo, a coral second tone, gold stars.

#include <cstdint>

#include "platform/graphics/Color.h"

namespace Quorvel::Standard {

namespace StandardPalette {

/// A colour from its 0xRRGGBB value and an opacity.
constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Engine::Color PanelTop = Hex(0xFFFFFF);
inline constexpr Engine::Color PanelBottom = Hex(0xF3F5FA);
/// The soft shadow under panels and buttons: a deep blue-grey, mostly clear.
inline constexpr Engine::Color Shadow = Hex(0x141C38, 0.28f);

inline constexpr Engine::Color AccentLight = Hex(0x5C78FF);
inline constexpr Engine::Color Accent = Hex(0x3D5AFE);
inline constexpr Engine::Color AccentDeep = Hex(0x2A3FC7);
inline constexpr Engine::Color SecondaryTop = Hex(0xFFFFFF);
inline constexpr Engine::Color SecondaryBottom = Hex(0xEDF0F6);
inline constexpr Engine::Color SecondaryLip = Hex(0xC5CCDA);

inline constexpr Engine::Color GoldLight = Hex(0xFFDC5C);
inline constexpr Engine::Color Gold = Hex(0xFFB81C);
inline constexpr Engine::Color GoldDeep = Hex(0xE0930A);

inline constexpr Engine::Color CoralLight = Hex(0xFF9A6B);
inline constexpr Engine::Color Coral = Hex(0xFF5A5F);

/// Text and glyphs on white: near-black blue, and a muted grey.
inline constexpr Engine::Color Ink = Hex(0x1F2633);
inline constexpr Engine::Color Muted = Hex(0x5E6A80);

/// The blind's dimming, darker towards the screen's edges.
inline constexpr Engine::Color BlindCentre = Hex(0x0B1020, 0.50f);
inline constexpr Engine::Color BlindEdge = Hex(0x0B1020, 0.72f);
}  // namespace StandardPalette

}  // namespace Quorvel::Standard
