#pragma once
// The application's window: an SDL2 window with an OpenGL 3.3 core context
// (made current on the calling thread, vsync asked for), which feeds the
// pointer, touches and keys into the engine's input, keeps the screen size
// in step with the window, tells the frame loop when the application goes to
// the background and back, and hands close requests to the engine context's quit-request handler.
// SDL stays behind this interface.

#include <memory>
#include <string>

#include "platform/core/Result.h"

struct SDL_Window;

namespace Engine {

class EventTranslator;
class EngineContext;
class FrameLoop;
class Input;
class Screen;

struct WindowSettings {
    std::string title = "Sinkhole";
    /// Size in window coordinates; portrait by default.
    int width = 720;
    int height = 1280;
    /// A hidden window only carries the GL context (offscreen drawing).
    bool visible = true;
};

class Window {
public:
    /// True when a display is there (DISPLAY or WAYLAND_DISPLAY set) and SDL's
    /// video starts on it, which it then keeps running for Open (closed with
    /// the window, or at exit); otherwise `reason` says why not.
    static bool DisplayAvailable(std::string& reason);
    /// Opens the window and its GL context; the error says which step failed.
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the events that arrived since the last call. A request to close
    /// the window is `context`'s to decide (Application::RequestQuit). Returns
    /// false once the window was asked to close and the context agreed.
    bool PumpEvents(Input& input, Screen& screen, FrameLoop& loop, EngineContext& context);
    /// Shows the frame drawn into the window (waits for vsync when it is on).
    void Present();
    /// Switches between a window and the whole screen (F11).
    void ToggleFullscreen();

    /// Drawable size in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    /// The GL renderer and version, for the log.
    std::string Description() const;

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window;
    void* context;
    std::unique_ptr<EventTranslator> translator;
    bool fullscreen = false;
};

}  // namespace Engine
