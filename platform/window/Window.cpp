/*
 * Runs the SDL side of an open window, from its events to its teardown. PumpEvents passes each
 * waiting event through the translator and acts on the window happening it returns. Once the queue
 * is empty it brings the screen to the drawable's pixel size, so the next frame is drawn to fit.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/window/sdl/EventTranslator.h"

namespace Engine {

Window::Window(SDL_Window* window, void* context)
    : window(window), context(context), translator(std::make_unique<EventTranslator>()) {}

Window::~Window() {
    // The context goes before the window it draws into; SDL_Quit comes last because it shuts down
    // all of SDL's subsystems.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_Quit();
}

bool Window::PumpEvents(Input& input, Screen& screen, FrameLoop& loop, EngineContext& context) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Read anew for each event, as the size may change between two of them. Window coordinates
        // and pixels can differ: at twofold scale a width of 720 is 1440 pixels.
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        const Vec2 windowSize(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
        const Vec2 pixelSize(static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight()));
        switch (translator->Translate(event, input, windowSize, pixelSize)) {
            case WindowHappening::CloseRequested:
                if (Application::RequestQuit(context)) open = false;
                break;
            case WindowHappening::Background: loop.SetInBackground(true); break;
            case WindowHappening::Foreground: loop.SetInBackground(false); break;
            case WindowHappening::None: break;
        }
    }
    if (screen.Width() != PixelWidth() || screen.Height() != PixelHeight()) screen.SetSize(PixelWidth(), PixelHeight());
    return open;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::ToggleFullscreen() {
    const Uint32 mode = fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        Log::Warning("window: cannot switch ", fullscreen ? "back to a window" : "to full screen", ": ", SDL_GetError());
        return;
    }
    // Flipped only after SDL has switched, so a failed attempt leaves the next call trying the
    // same change.
    fullscreen = !fullscreen;
}

int Window::PixelWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return width;
}

int Window::PixelHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return height;
}

}  // namespace Engine
