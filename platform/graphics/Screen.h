#pragma once
// The size and pixel density of the screen the UI is laid out for. The window
// (or a headless run, or a test) creates one, provides it to its engine
// context and updates it; root canvases and cameras read their context's.

#include "platform/core/Math.h"

namespace Engine {

class Screen {
public:
    /// `dpi` 0 means unknown.
    Screen(int width, int height, float dpi = 0.0f);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// Size in pixels.
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// Negative sizes are stored as 0.
    void SetSize(int newWidth, int newHeight);

    /// Pixels per inch as the platform reports it; 0 when unknown.
    float Dpi() const { return dpi; }
    void SetDpi(float value) { dpi = value; }

private:
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
};

}  // namespace Engine
