#pragma once
// Pointer and key input as the game sees it during one frame. Platform code
// (the window, touch, or a script in headless runs) queues events at any time;
// the frame loop latches them at the start of each frame, so every callback of
// that frame sees the same state. Positions are in screen pixels with the
// origin at the lower-left corner.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

enum class Key : std::uint8_t { Back, Confirm, F3, F11, Count };

/// One queued pointer or key event.
struct InputEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, Key };
    Kind kind;
    Vec2 position;  // pointer events
    Key key;        // key events
    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The input of the active engine context, or nullptr.
    [[nodiscard]] static Input* Current();

    // Queued by the platform ----------------------------------------------------
    void QueuePointerDown(const Vec2& position);
    void QueuePointerMove(const Vec2& position);
    void QueuePointerUp(const Vec2& position);
    void QueueKeyDown(Key key);
    void Queue(const InputEvent& event) { queue.push_back(event); }

    /// Applies the queued events; called by the frame loop at the start of a frame.
    void BeginFrame();

    // Read during the frame ----------------------------------------------------------
    /// The primary pointer went down during this frame.
    bool PointerDown() const { return pointerDown; }
    /// The primary pointer is down at the end of this frame's events.
    bool PointerHeld() const { return pointerHeld; }
    /// The primary pointer went up during this frame.
    bool PointerUp() const { return pointerUp; }
    const Vec2& PointerPosition() const { return pointerPosition; }
    /// The key was pressed during this frame.
    bool KeyDown(Key key) const { return keysDown[static_cast<std::size_t>(key)]; }
    /// The events this frame applied, in their order: what a recording of the run keeps.
    const std::vector<InputEvent>& FrameEvents() const { return latched; }

private:
    std::vector<InputEvent> queue;
    std::vector<InputEvent> latched;
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointerPosition{0.0f};
    bool keysDown[static_cast<std::size_t>(Key::Count)] = {};
};

}  // namespace Engine
