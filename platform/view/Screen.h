#pragma once
// Size and density of the screen the game is shown on, in pixels. The window
// sets it on start and on every resize; headless runs and tests set it by
// hand. Portrait 720 x 1280 until told otherwise.

namespace Engine {

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static float Dpi() { return dpi; }
    static float Aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    /// Sizes below one pixel are raised to one.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }
    static void SetDpi(float value) { dpi = value > 0.0f ? value : 96.0f; }

private:
    static inline int width = 720;
    static inline int height = 1280;
    static inline float dpi = 96.0f;
};

}  // namespace Engine
