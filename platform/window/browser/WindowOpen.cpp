// The browser window: the page's canvas with a WebGL 2 context (GL ES 3.0).
// The page sizes the canvas with CSS; SDL follows that size (and the device's
// pixel ratio), so the drawable is the canvas's own pixels whatever the phone.

#include "platform/window/Window.h"

#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

#include "platform/core/Log.h"


namespace Engine {
namespace {

// Samples per pixel of the canvas's picture. A software WebGL (SwiftShader,
// llvmpipe: a browser without a usable GPU) shades every sample on the CPU,
// which halves the frame rate, so it draws without multisampling.
constexpr int WindowSamples = 4;

// 1 when the browser's WebGL 2 is drawn by the CPU, read from a throwaway
// context on a canvas of its own before the game's context is made.
EM_JS(int, JsWebGlIsSoftware, (), {
    try {
        const gl = document.createElement("canvas").getContext("webgl2");
        if (!gl) return 0;
        const info = gl.getExtension("WEBGL_debug_renderer_info");
        const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
        const lose = gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
        return /swiftshader|llvmpipe|software/i.test(name) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

std::string SdlError() { return SDL_GetError(); }

}  // namespace

bool Window::DisplayAvailable(std::string& reason) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = "SDL video does not start in the page: " + SdlError();
        return false;
    }
    return true;
}

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Error{"SDL video does not start in the page: " + SdlError()};
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const bool software = JsWebGlIsSoftware() != 0;
    if (software) Log::Info("WebGL 2 is drawn in software here: the canvas is drawn without multisampling");
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, software ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, software ? 0 : WindowSamples);
    // Resizable: SDL then follows the canvas's CSS size, which the page sets.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          settings.width, settings.height, flags);
    if (!window) {
        const std::string error = SdlError();
        SDL_Quit();
        return Error{"cannot take the page's canvas: " + error};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string error = SdlError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return Error{"cannot create a WebGL 2 context: " + error};
    }
    return std::unique_ptr<Window>(new Window(window, context));
}

std::string Window::Description() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "unknown renderer") + ", " + (version ? version : "WebGL of unknown version");
}

}  // namespace Engine
