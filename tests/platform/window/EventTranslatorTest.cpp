/*
 * Feeds hand-made SDL events to the translator and checks its two results: pointer and key input
 * gathered in Input, and the window happening it returns. Translated input is read after
 * BeginFrame, so the tests translate first, begin a frame and then look. Tables hold the pointer
 * and key cases, and helpers build the events.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/window/sdl/EventTranslator.h"

namespace {

using namespace Engine;

// SDL_Event is a union in which the type says which member counts, so only that member is filled
// and the rest stays zero. The position is in window units from the upper left.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID here; a real mouse has
    // another id.
    e.button.which = which;
    return e;
}

// Finger positions are fractions of the window, 0 to 1 from the upper left, not pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    // Not zero when the system repeats a key that is held down.
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

struct PointerCase {
    std::string name;
    std::vector<SDL_Event> events;
    // The window's size in its own units; the screen stays at 720 by 1280 pixels in all cases, so
    // the two may differ.
    Vec2 windowSize;
    bool down;
    bool up;
    std::optional<Vec2> position;  // expected pointer position after the events
};

class EventTranslatorPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(EventTranslatorPointer, BecomesThePrimaryPointerInPixelsFromTheLowerLeft) {
    const PointerCase& c = GetParam();
    Input input;
    EventTranslator translator;
    // Pointer events are input only, so the window is told of nothing, even for the ignored ones.
    for (const SDL_Event& e : c.events) EXPECT_EQ(translator.Translate(e, input, c.windowSize, {720.0f, 1280.0f}), WindowHappening::None);
    // All the events land in this one frame, so a press and its release can both show as true.
    input.BeginFrame();
    EXPECT_EQ(input.PointerDown(), c.down);
    EXPECT_EQ(input.PointerUp(), c.up);
    if (c.position) {
        EXPECT_EQ(input.PointerPosition(), *c.position);
    }
}

const Vec2 Window720(720.0f, 1280.0f);
const Vec2 HalfWindow(360.0f, 640.0f);

// The y axis is flipped and window units are scaled to pixels. A click at (100, 200) gives y =
// 1280 - 200 = 1080; in the half-size window it doubles to (200, 400) and gives (200, 880). A
// finger at (0.25, 0.75) gives 0.25 * 720 = 180 and 0.25 * 1280 = 320. Ignored events leave the
// pointer at its starting (0, 0), and the lift of finger 2 neither moves nor releases finger 1.
INSTANTIATE_TEST_SUITE_P(
    Events, EventTranslatorPointer,
    ::testing::Values(
        PointerCase{"LeftButtonDown", {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)}, Window720, true, false, Vec2(100, 1080)},
        PointerCase{"LeftButtonUp", {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseButton(SDL_MOUSEBUTTONUP, 100, 1280)}, Window720,
                    true, true, Vec2(100, 0)},
        PointerCase{"ScaledWindow", {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)}, HalfWindow, true, false, Vec2(200, 880)},
        PointerCase{"RightButtonIgnored", {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}, Window720, false, false, Vec2(0)},
        PointerCase{"MouseMadeFromTouchIgnored", {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}, Window720,
                    false, false, Vec2(0)},
        PointerCase{"FingerDown", {Finger(SDL_FINGERDOWN, 0.25f, 0.75f)}, Window720, true, false, Vec2(180, 320)},
        PointerCase{"FingerMovesAndLifts",
                    {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 0.5f, 0.25f), Finger(SDL_FINGERUP, 0.5f, 0.25f)},
                    Window720, true, true, Vec2(360, 960)},
        PointerCase{"SecondFingerIgnored", {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), Finger(SDL_FINGERUP, 0.9f, 0.9f, 2)}, Window720, true,
                    false, Vec2(360, 640)}),
    [](const auto& info) { return info.param.name; });

struct KeyCase {
    SDL_Keycode sdlKey;
    Key key;
};

class EventTranslatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EventTranslatorKeys, AreQueuedOncePerPress) {
    Input input;
    EventTranslator translator;
    translator.Translate(KeyDown(GetParam().sdlKey), input, Window720, Window720);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(GetParam().key));
    translator.Translate(KeyDown(GetParam().sdlKey, 1), input, Window720, Window720);
    // The new frame must drop the first press as well as ignore the repeat, or the key would still
    // read as down.
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(GetParam().key)) << "a held key's repeats are not presses";
}

// Two SDL keys share Key::Back, so the case names are made from the SDL key; names from the
// engine's key would clash.
INSTANTIATE_TEST_SUITE_P(Keys, EventTranslatorKeys,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, Key::Back}, KeyCase{SDLK_AC_BACK, Key::Back},
                                           KeyCase{SDLK_RETURN, Key::Confirm}, KeyCase{SDLK_F3, Key::F3},
                                           KeyCase{SDLK_F11, Key::F11}),
                         [](const auto& info) {
                             std::string name;  // SDL's key name without its spaces: "AC Back" is ACBack
                             for (const char* c = SDL_GetKeyName(info.param.sdlKey); *c != '\0'; ++c) {
                                 // Test names may not hold spaces or punctuation. The cast is
                                 // needed because isalnum is undefined for negative char values.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(EventTranslator, TellsTheWindowAboutClosingAndTheBackground) {
    Input input;
    EventTranslator translator;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const struct {
        SDL_Event event;
        WindowHappening expected;
    } cases[] = {
        {quit, WindowHappening::CloseRequested},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowHappening::Background},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowHappening::Background},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowHappening::Foreground},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowHappening::Foreground},
        {WindowEvent(SDL_WINDOWEVENT_MOVED), WindowHappening::None},
    };
    // One translator serves all the cases in turn, so the second Background and the second
    // Foreground in a row must be reported again, not swallowed as already known.
    for (const auto& c : cases) EXPECT_EQ(translator.Translate(c.event, input, Window720, Window720), c.expected);
}

}  // namespace
