#pragma once
// Draws a scene each frame: the 3D view of its main camera (every active,
// enabled draw component, on the sky, in the light and fog of the scene's
// SceneLook; without one, in the plain light on the camera's background
// colour), then its UI canvases in their drawing order, then the
// frames-per-second overlay when it is shown. Draws into the window or into
// an offscreen picture of a chosen size, multisampled in both so that edges
// are smooth. GL stays behind this interface.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/StatsOverlay.h"

namespace Engine {

class Scene;

class Renderer {
public:
    /// Needs the GL 3.3 context of a Window current on this thread; compiles
    /// the shaders and builds the primitives. The error says what failed.
    static Result<std::unique_ptr<Renderer>> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws `scene` into the current target; `width` x `height` pixels is
    /// the window's drawable size (ignored while drawing offscreen).
    void Render(Scene& scene, int width, int height);

    /// Draws into an offscreen picture of that size from now on.
    Result<void> UseOffscreenTarget(int width, int height);
    /// The picture last drawn offscreen as RGBA rows, top row first; empty without one.
    std::vector<std::uint8_t> ReadOffscreenPixels() const;

    StatsOverlay& Overlay() { return overlay; }
    bool OverlayShown() const { return overlayShown; }
    void SetOverlayShown(bool value) { overlayShown = value; }

    /// Copies drawn in 3D by the last frame.
    std::size_t LastDrawCount() const { return lastDrawCount; }

private:
    struct Passes;
    explicit Renderer(std::unique_ptr<Passes> passes);

    std::unique_ptr<Passes> passes;
    StatsOverlay overlay;
    bool overlayShown = false;
    std::size_t lastDrawCount = 0;
};

}  // namespace Engine
