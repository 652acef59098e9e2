/*
 * Sorts each SDL event by its type. Window and application events come back at once as a
 * WindowHappening, while pointer and key events are queued on the Input and end in None. The
 * finger being followed is remembered from one call to the next, so one translator has to see the
 * events in the order they came.
 */
#include "platform/window/sdl/EventTranslator.h"

#include "platform/input/Input.h"

namespace Engine {
namespace {

// Scales each axis on its own, then flips y. With a window of 800 x 600 and a drawable of 1600 x
// 1200, the point (100, 50) becomes (200, 1100). A window side of zero uses scale 1, which avoids
// a division by zero.
Vec2 FromWindow(int x, int y, const Vec2& windowSize, const Vec2& pixelSize) {
    const Vec2 scale(windowSize.x > 0.0f ? pixelSize.x / windowSize.x : 1.0f, windowSize.y > 0.0f ? pixelSize.y / windowSize.y : 1.0f);
    return {static_cast<float>(x) * scale.x, pixelSize.y - static_cast<float>(y) * scale.y};
}

Vec2 FromFinger(float x, float y, const Vec2& pixelSize) { return {x * pixelSize.x, (1.0f - y) * pixelSize.y}; }

WindowHappening FromWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowHappening::Background;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return WindowHappening::Foreground;
        default: return WindowHappening::None;
    }
}

void QueueKey(SDL_Keycode key, Input& input) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.QueueKeyDown(Key::Back); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.QueueKeyDown(Key::Confirm); break;
        case SDLK_F3: input.QueueKeyDown(Key::F3); break;
        case SDLK_F11: input.QueueKeyDown(Key::F11); break;
        default: break;
    }
}

}  // namespace

WindowHappening EventTranslator::Translate(const SDL_Event& event, Input& input, const Vec2& windowSize, const Vec2& pixelSize) {
    switch (event.type) {
        case SDL_QUIT: return WindowHappening::CloseRequested;
        case SDL_WINDOWEVENT: return FromWindowEvent(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return WindowHappening::Background;
        case SDL_APP_DIDENTERFOREGROUND: return WindowHappening::Foreground;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(FromWindow(event.button.x, event.button.y, windowSize, pixelSize));
            } else {
                input.QueuePointerUp(FromWindow(event.button.x, event.button.y, windowSize, pixelSize));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueuePointerMove(FromWindow(event.motion.x, event.motion.y, windowSize, pixelSize));
            break;
        case SDL_FINGERDOWN:
            // While one finger is followed, further fingers are ignored.
            if (fingerDown) break;
            fingerDown = true;
            finger = event.tfinger.fingerId;
            input.QueuePointerDown(FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown && event.tfinger.fingerId == finger) {
                input.QueuePointerMove(FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
            }
            break;
        case SDL_FINGERUP:
            // Lifting another finger changes nothing. Once the followed one lifts, a finger still
            // on the screen does not take over: the next touch down does.
            if (!fingerDown || event.tfinger.fingerId != finger) break;
            fingerDown = false;
            input.QueuePointerUp(FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
            break;
        case SDL_KEYDOWN:
            // SDL repeats the event while a key is held, so just the first one counts as a press.
            if (event.key.repeat == 0) QueueKey(event.key.keysym.sym, input);
            break;
        default: break;
    }
    return WindowHappening::None;
}

}  // namespace Engine
