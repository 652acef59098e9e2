#pragma once
// Decides the scale factor of the root canvas on its object from the screen
// size: a constant factor, or scaling with the screen from a reference
// resolution. With ScaleWithScreenSize and MatchWidthOrHeight the factor is
//
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
//
// so 0 keeps the reference width across the canvas and 1 the reference height.
// Expand takes the smaller of the two ratios (the whole reference area stays
// visible), Shrink the larger (the reference area covers the screen).

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/ui/NamedEnumCodec.h"

namespace Engine {

enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };
inline constexpr std::array<std::string_view, 2> ScaleModeNames{"ConstantPixelSize", "ScaleWithScreenSize"};
template <>
struct FieldCodec<ScaleMode> : NamedEnumCodec<ScaleMode, ScaleModeNames> {};

enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };
inline constexpr std::array<std::string_view, 3> ScreenMatchModeNames{"MatchWidthOrHeight", "Expand", "Shrink"};
template <>
struct FieldCodec<ScreenMatchMode> : NamedEnumCodec<ScreenMatchMode, ScreenMatchModeNames> {};

class CanvasScaler final : public Component {
public:
    static constexpr std::string_view TypeName = "CanvasScaler";
    static void Describe(FieldList<CanvasScaler>& f);

    ScaleMode UiScaleMode() const { return uiScaleMode; }
    void SetUiScaleMode(ScaleMode value) { uiScaleMode = value; }
    /// The factor of ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }
    /// Canvas units of the reference screen, for ScaleWithScreenSize.
    const Vec2& ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(const Vec2& value) { referenceResolution = value; }
    ScreenMatchMode MatchMode() const { return screenMatchMode; }
    void SetMatchMode(ScreenMatchMode value) { screenMatchMode = value; }
    /// 0 matches the width, 1 the height, in between a weighted blend (MatchWidthOrHeight).
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }

    /// The canvas scale factor for a screen of `screenSize` pixels; 1 when the
    /// screen or the reference has no area, or the settings give no positive factor.
    float ScaleFactorFor(const Vec2& screenSize) const;

private:
    ScaleMode uiScaleMode;
    float scaleFactor;
    Vec2 referenceResolution;
    ScreenMatchMode screenMatchMode;
    float matchWidthOrHeight;
};

}  // namespace Engine
