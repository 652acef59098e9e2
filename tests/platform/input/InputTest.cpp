// Pointer and key input as each frame reads it: queued events are applied in
// order at the start of the frame that follows them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

// The three points differ in both coordinates, so a position taken from the wrong event shows up.
const Vec2 A(12.5f, 700.0f), B(300.0f, 41.0f), C(719.0f, 3.0f);

enum class Pointer { Down, Move, Up };

// One scripted pointer event; it becomes a call on the input only when the fixture queues it.
struct Queued {
    Pointer kind;
    Vec2 at;
};

// The events queued before one frame, and what that frame reads.
struct Frame {
    std::vector<Queued> events;
    // Down and up tell whether a press or a release happened among the frame's events, held
    // whether the pointer is still pressed after the last of them. Down and up can therefore both
    // be true while held is false.
    bool down, held, up;
    Vec2 position;
};

struct PointerCase {
    const char* name;
    std::vector<Frame> frames;
};

class InputPointer : public ::testing::TestWithParam<PointerCase> {
protected:
    // Translates a scripted event into the matching call; nothing is applied until the next frame
    // begins.
    void Queue(const Queued& event) {
        switch (event.kind) {
            case Pointer::Down: input.QueuePointerDown(event.at); break;
            case Pointer::Move: input.QueuePointerMove(event.at); break;
            case Pointer::Up: input.QueuePointerUp(event.at); break;
        }
    }

    // Kept for the whole script, because held and the position carry over from one frame to the
    // next.
    Input input;
};

}  // namespace

TEST_P(InputPointer, ReadsEachFrameFromTheEventsQueuedBeforeIt) {
    int number = 0;
    for (const Frame& frame : GetParam().frames) {
        SCOPED_TRACE(testing::Message() << "frame " << ++number);
        // The events have to be queued before the frame begins, or they would count for the
        // following one.
        for (const Queued& event : frame.events) Queue(event);
        input.BeginFrame();
        EXPECT_EQ(input.PointerDown(), frame.down);
        EXPECT_EQ(input.PointerHeld(), frame.held);
        EXPECT_EQ(input.PointerUp(), frame.up);
        // Compared exactly, as a position is expected to be passed through unchanged.
        EXPECT_EQ(input.PointerPosition(), frame.position);
    }
}

// Frames without events show what lasts: the position and a held press stay, while down and up are
// cleared. When a release and a new press fall into one frame, all three flags are true, since the
// second press is still held at its end. A release counts only if a press came before it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputPointer,
    ::testing::Values(
        PointerCase{"PressHoldMoveRelease",
                    {{{{Pointer::Down, A}}, true, true, false, A},
                     {{}, false, true, false, A},
                     {{{Pointer::Move, B}}, false, true, false, B},
                     {{{Pointer::Up, C}}, false, false, true, C},
                     {{}, false, false, false, C}}},
        PointerCase{"TapWithinOneFrame", {{{{Pointer::Down, A}, {Pointer::Up, B}}, true, false, true, B}, {{}, false, false, false, B}}},
        PointerCase{"ReleaseAndPressAgainWithinOneFrame",
                    {{{{Pointer::Down, A}}, true, true, false, A},
                     {{{Pointer::Up, B}, {Pointer::Down, C}}, true, true, true, C},
                     {{}, false, true, false, C}}},
        PointerCase{"ReleaseWithoutPressIsNoRelease", {{{{Pointer::Up, A}}, false, false, false, A}}},
        PointerCase{"MovesApplyInTheOrderQueued", {{{{Pointer::Move, A}, {Pointer::Move, C}, {Pointer::Move, B}}, false, false, false, B}}},
        PointerCase{"MoveAfterATapWithinOneFrame",
                    {{{{Pointer::Down, A}, {Pointer::Up, B}, {Pointer::Move, C}}, true, false, true, C}}}),
    Testing::CaseName());

TEST(Input, EventsQueuedDuringAFrameWaitForTheNext) {
    Input input;
    // Begins a frame with nothing queued, so that the events below arrive in the middle of it.
    input.BeginFrame();
    input.QueuePointerDown(A);
    input.QueueKeyDown(Key::Back);
    EXPECT_FALSE(input.PointerDown());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FALSE(input.KeyDown(Key::Back));
    // Without any event applied so far, the position is still the origin.
    EXPECT_EQ(input.PointerPosition(), Vec2(0.0f));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.KeyDown(Key::Back));
    EXPECT_EQ(input.PointerPosition(), A);
}

TEST(Input, TheBackKeyIsDownOnlyInTheFrameAfterItWasPressed) {
    Input input;
    // The press gives the pointer a position and a held state, which the key event must leave
    // alone.
    input.QueuePointerDown(A);
    input.QueueKeyDown(Key::Back);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Back));
    // Pressing one key must not mark its neighbours as pressed.
    for (const Key other : {Key::Confirm, Key::F3, Key::F11}) EXPECT_FALSE(input.KeyDown(other));
    EXPECT_EQ(input.PointerPosition(), A) << "a key leaves the pointer where it was";
    EXPECT_TRUE(input.PointerHeld());
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(Key::Back));
    EXPECT_TRUE(input.PointerHeld()) << "nor does the key's frame ending release the pointer";
}

TEST(Input, KeysPressedInOneFrameAreAllDown) {
    Input input;
    input.QueueKeyDown(Key::F11);
    input.QueueKeyDown(Key::Back);
    // The same key twice in one frame is allowed and reads like a single press.
    input.QueueKeyDown(Key::Back);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Back));
    EXPECT_TRUE(input.KeyDown(Key::F11));
    EXPECT_FALSE(input.KeyDown(Key::Confirm));
    EXPECT_FALSE(input.PointerDown());
}

// What a recording keeps of a frame: the events it applied, in order; queued
// again on another input, they give the same frame.
TEST(Input, AFramesEventsAreTheOnesItAppliedAndReplayTheSame) {
    Input input;
    // The list can be read before the first frame and is empty then.
    EXPECT_TRUE(input.FrameEvents().empty());
    input.QueuePointerDown(A);
    input.QueuePointerMove(B);
    input.QueueKeyDown(Key::F3);
    input.QueuePointerUp(B);
    input.BeginFrame();
    // A copy, because later frames replace the input's own list while the test still compares with
    // this one.
    const std::vector<InputEvent> applied = input.FrameEvents();
    ASSERT_EQ(applied.size(), 4u);
    // A pointer event carries the key count in place of a key, and the comparison includes that
    // field.
    EXPECT_EQ(applied[0], (InputEvent{InputEvent::Kind::Down, A, Key::Count}));
    EXPECT_EQ(applied[2].kind, InputEvent::Kind::Key);
    EXPECT_EQ(applied[2].key, Key::F3);
    input.QueuePointerDown(A);  // during the frame: the next frame's
    // Queueing must not touch the list of the running frame; the new press shows up only after the
    // next frame has begun.
    EXPECT_EQ(input.FrameEvents(), applied);

    Input replayed;
    // Queues the recorded events as they are, without sorting them by kind, so their order is
    // kept.
    for (const InputEvent& event : applied) replayed.Queue(event);
    replayed.BeginFrame();
    EXPECT_EQ(replayed.FrameEvents(), applied);
    EXPECT_TRUE(replayed.PointerDown() && replayed.PointerUp() && replayed.KeyDown(Key::F3));
    // The recorded release comes after the press, so the replayed frame ends with the pointer up.
    EXPECT_FALSE(replayed.PointerHeld());
    EXPECT_EQ(replayed.PointerPosition(), B);

    input.BeginFrame();
    // Holds just the press queued during the previous frame: the four events applied earlier are
    // gone, not added to.
    EXPECT_EQ(input.FrameEvents(), (std::vector<InputEvent>{{InputEvent::Kind::Down, A, Key::Count}}));
    input.BeginFrame();
    EXPECT_TRUE(input.FrameEvents().empty()) << "a frame without events applied none";
}
