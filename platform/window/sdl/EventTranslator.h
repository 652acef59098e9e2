#pragma once
// Turns SDL's events into the engine's input and window happenings. The left
// mouse button and the first finger down are the primary pointer; SDL's
// window coordinates (origin top-left) and normalised finger coordinates
// become screen pixels with the origin at the lower-left corner. Mouse events
// that SDL makes up from touches are left out, so a touch counts once.

#include <SDL.h>

#include "platform/core/Math.h"

namespace Engine {

class Input;

/// What an event means for the window, beyond input.
enum class WindowHappening { None, CloseRequested, Background, Foreground };

class EventTranslator {
public:
    /// Queues the input that `event` carries on `input`. `windowSize` is the
    /// window in SDL's coordinates, `pixelSize` its drawable in pixels.
    WindowHappening Translate(const SDL_Event& event, Input& input, const Vec2& windowSize, const Vec2& pixelSize);

private:
    bool fingerDown = false;
    SDL_FingerID finger = 0;
};

}  // namespace Engine
