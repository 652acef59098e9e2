#pragma once
// The size and pixel density of the screen the UI is laid out for. The window
// (or a headless run, or a test) creates one and updates it; root canvases
// read it each frame. Like Input, the most recently created live one is the
// current one.

#include "platform/core/Math.h"

namespace Engine {

class Screen {
public:
    /// Creates the screen state and makes it the current one. `dpi` 0 means unknown.
    Screen(int width, int height, float dpi = 0.0f);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// The most recently created live screen, or nullptr.
    static Screen* Current();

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
    Screen* previous = nullptr;
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
};

}  // namespace Engine
