/*
 * Turns a screen size into a canvas scale factor from the stored settings alone, keeping no state
 * between calls.
 */
#include "platform/ui/layout/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::Describe(FieldList<CanvasScaler>& f) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode, ScaleMode::ConstantPixelSize);
    f.Field("scaleFactor", &CanvasScaler::scaleFactor, 1.0f).Range(0.01f, 100.0f);
    f.Field("referenceResolution", &CanvasScaler::referenceResolution, Vec2(800.0f, 600.0f));
    f.Field("screenMatchMode", &CanvasScaler::screenMatchMode, ScreenMatchMode::MatchWidthOrHeight);
    f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, 0.0f).Range(0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(const Vec2& screenSize) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Checked before the division, as a zero reference has no ratio and a zero or negative
        // ratio no usable logarithm.
        if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
        const Vec2 ratio = screenSize / referenceResolution;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blending the logarithms keeps a match of 0.5 symmetric: a screen twice as
                // wide and half as high as the reference gets a factor of 1.
                const float weighted = Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight);
                // For 1600 x 600 against 800 x 600 the ratios are 2 and 1; a match of 0.5 blends
                // their logarithms 1 and 0 to 0.5, a factor of about 1.41.
                factor = std::exp2(weighted);
                break;
            }
            case ScreenMatchMode::Expand: factor = std::min(ratio.x, ratio.y); break;
            case ScreenMatchMode::Shrink: factor = std::max(ratio.x, ratio.y); break;
        }
    }
    // Covers both modes: NaN fails the comparison and infinity the finite test.
    return factor > 0 && std::isfinite(factor) ? factor : 1.0f;
}

}  // namespace Engine
