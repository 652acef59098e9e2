// The desktop window: an OpenGL 3.3 core context through libepoxy, on the
// display that DISPLAY or WAYLAND_DISPLAY names.

#include "platform/window/Window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace Engine {
namespace {

// Samples per pixel of the window's picture.
constexpr int WindowSamples = 4;
constexpr int GlMajor = 3;
constexpr int GlMinor = 3;

// A variable set to an empty string counts as unset, because its first character is then the
// terminating zero.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Returns a copy, because a later SDL call may overwrite the buffer that SDL_GetError points to.
std::string SdlError() { return SDL_GetError(); }

}  // namespace

bool Window::DisplayAvailable(std::string& reason) {
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = "SDL video does not start: " + SdlError();
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") {
        // The text is built before SDL_Quit, as driver is only a view of a string that SDL owns.
        reason = "SDL's video driver '" + std::string(driver) + "' shows no window";
        SDL_Quit();
        return false;
    }
    // Video stays up for the window that follows: starting it again would
    // connect to the display a second time, a good part of the start-up.
    return true;
}

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Error{"SDL video does not start: " + SdlError()};
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Multisampled, so that edges are smooth; a display without such a visual gets a plain window.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, WindowSamples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    // Runs a second time if the first try fails. Size and flags stay the same, and the changed
    // multisample attributes take effect because SDL reads them anew at each creation.
    const auto create = [&] {
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    };
    SDL_Window* window = create();
    if (!window) {
        Log::Info("window: no multisampled window (", SdlError(), "); edges will not be smoothed");
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window = create();
    }
    if (!window) {
        // The message is copied before the clean-up, whose own SDL calls could replace it.
        const std::string error = SdlError();
        SDL_Quit();
        return Error{"cannot open a window of " + std::to_string(settings.width) + " x " + std::to_string(settings.height) + ": " + error};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string error = SdlError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return Error{"cannot create an OpenGL " + std::to_string(GlMajor) + "." + std::to_string(GlMinor) + " core context: " + error};
    }
    // The Window takes both handles before the version check, so the early return below destroys
    // it through the unique_ptr instead of leaving the handles without an owner.
    std::unique_ptr<Window> opened(new Window(window, context));
    // epoxy gives the version as ten times the major number plus the minor one. A 3.2 context
    // gives 32, which is below 33, and is reported as "3.2". The call needs a current context,
    // which SDL_GL_CreateContext has made.
    if (epoxy_gl_version() < GlMajor * 10 + GlMinor) {
        return Error{"the OpenGL context is version " + std::to_string(epoxy_gl_version() / 10) + "." +
                     std::to_string(epoxy_gl_version() % 10) + ", " + std::to_string(GlMajor) + "." + std::to_string(GlMinor) +
                     " is needed"};
    }
    // A display without vsync is logged and does not fail the opening.
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("window: vsync is not available (", SdlError(), "); frames are paced by time");
    return opened;
}

std::string Window::Description() const {
    // glGetString returns null when no context is current, and a std::string must not be built
    // from null, hence the fallback texts.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "unknown renderer") + ", OpenGL " + (version ? version : "of unknown version");
}

}  // namespace Engine
