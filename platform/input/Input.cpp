/*
 * Turns events queued between frames into the state that one frame reads. The Queue methods only
 * append; BeginFrame replays the events in order and then keeps them as the frame's record.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/EngineContext.h"

namespace Engine {

Input* Input::Current() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<Input>() : nullptr;
}

void Input::QueuePointerDown(const Vec2& position) { queue.push_back({InputEvent::Kind::Down, position, Key::Count}); }
void Input::QueuePointerMove(const Vec2& position) { queue.push_back({InputEvent::Kind::Move, position, Key::Count}); }
void Input::QueuePointerUp(const Vec2& position) { queue.push_back({InputEvent::Kind::Up, position, Key::Count}); }
void Input::QueueKeyDown(Key key) { queue.push_back({InputEvent::Kind::Key, Vec2(0.0f), key}); }

void Input::BeginFrame() {
    // Only the per-frame flags are reset; pointerHeld and pointerPosition carry over from earlier
    // frames.
    pointerDown = false;
    pointerUp = false;
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    for (const InputEvent& event : queue) {
        switch (event.kind) {
            case InputEvent::Kind::Down:
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = event.position;
                break;
            case InputEvent::Kind::Move: pointerPosition = event.position; break;
            case InputEvent::Kind::Up:
                // An Up with no press before it is not reported. A press and release in one frame
                // set both flags and leave pointerHeld false.
                if (pointerHeld) pointerUp = true;
                pointerHeld = false;
                pointerPosition = event.position;
                break;
            case InputEvent::Kind::Key:
                if (event.key < Key::Count) keysDown[static_cast<std::size_t>(event.key)] = true;
                break;
        }
    }
    // The queue's storage is reused for the next frame's events.
    latched.swap(queue);
    // After the swap this holds the previous frame's events, which would otherwise be applied
    // again.
    queue.clear();
}

}  // namespace Engine
