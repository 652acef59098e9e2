#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/EngineContext.h"

namespace Engine {

Input* Input::Current() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<Input>() : nullptr;
}

void Input::QueuePointerDown(const Vec2& position) { queue.push_back({EventKind::Down, position, Key::Count}); }
void Input::QueuePointerMove(const Vec2& position) { queue.push_back({EventKind::Move, position, Key::Count}); }
void Input::QueuePointerUp(const Vec2& position) { queue.push_back({EventKind::Up, position, Key::Count}); }
void Input::QueueKeyDown(Key key) { queue.push_back({EventKind::Key, Vec2(0.0f), key}); }

void Input::BeginFrame() {
    pointerDown = false;
    pointerUp = false;
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    for (const Event& event : queue) {
        switch (event.kind) {
            case EventKind::Down:
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = event.position;
                break;
            case EventKind::Move: pointerPosition = event.position; break;
            case EventKind::Up:
                if (pointerHeld) pointerUp = true;
                pointerHeld = false;
                pointerPosition = event.position;
                break;
            case EventKind::Key:
                if (event.key < Key::Count) keysDown[static_cast<std::size_t>(event.key)] = true;
                break;
        }
    }
    queue.clear();
}

}  // namespace Engine
