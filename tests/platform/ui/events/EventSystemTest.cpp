/*
 * Drives the pointer through a small stack of overlapping images and checks what is hit, who gets
 * the click and how a button is tinted. The fixture builds a canvas, a backdrop and an event
 * system; MakeStack adds the panel, button and label. HitNames asks the event system directly,
 * while Press and Release queue input and run a frame so that it is delivered. The parameterised
 * tests apply one change to the stack first and then expect a different topmost element or number
 * of clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEvents.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// A full-screen backdrop, a panel at (100, 100)..(500, 500) above it, and in
// the panel a button at (150, 150)..(250, 250) whose label covers it.
class Pointer : public Testing::UiFixture {
public:
    // Public, unlike the helpers, because the case structs outside the class name it in their
    // function pointers. The references stay good only while the scene keeps the objects.
    struct Stack {
        Image& panel;
        Image& button;
        Image& label;
    };

protected:
    // Each area is measured from the parent's lower-left corner, so the button at (50, 50) in a
    // panel at (100, 100) lands at (150, 150) on the canvas. No scaler is present, and canvas
    // units equal pixels.
    Stack MakeStack() {
        Image& panel = MakeAt<Image>("Panel", canvas, {100, 100, 400, 400});
        Image& button = MakeAt<Image>("Button", panel.Object(), {50, 50, 100, 100});
        button.Object().AddComponent<Button>();
        Image& label = MakeAt<Image>("Label", button.Object(), {0, 0, 100, 100});
        return {panel, button, label};
    }

    // Keeps the order of the hits, so the front name is the topmost element.
    std::vector<std::string> HitNames(const Vec2& point) {
        std::vector<RaycastResult> hits;
        events.RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.object->Name());
        return names;
    }

    // Queued input takes effect only when a frame runs. Press and Release each run one, so a press
    // followed by a release spans two frames.
    void Press(const Vec2& point) {
        input.QueuePointerDown(point);
        Frame();
    }
    void Release(const Vec2& point) {
        input.QueuePointerUp(point);
        Frame();
    }

    // The order of these members matters: they are initialised as declared, and MakeBackdrop
    // already uses the canvas. The backdrop is also the canvas's first child, so whatever a test
    // adds later lies above it.
    SceneObject& canvas = MakeCanvas();
    Image& backdrop = MakeBackdrop();
    EventSystem& events = *scene.CreateObject("EventSystem").AddComponent<EventSystem>();

private:
    // Anchors at opposite corners with a zero size delta make the rectangle fill its parent.
    Image& MakeBackdrop() {
        RectTransform& rect = MakeRect("Backdrop", canvas, Vec2(0), Vec2(1), Vec2(0), Vec2(0));
        return *rect.Object().AddComponent<Image>();
    }
};

// A change to the stack leaves `topmost` the first element hit at the button.
struct HitCase {
    const char* name;
    // Called without a check, so a case must give a function. The lambdas below capture nothing,
    // which lets them convert to a plain function pointer.
    void (*change)(Pointer::Stack&);
    const char* topmost;
};
class PointerHitSkips : public Pointer, public ::testing::WithParamInterface<HitCase> {};

// A press and a release, after a change to the stack (if any), give `clicks` clicks.
struct ClickCase {
    const char* name;
    Vec2 press;
    Vec2 release;
    // May be null, for a case that leaves the stack as it was built.
    void (*change)(Pointer::Stack&);
    int clicks;
};
class PointerClick : public Pointer, public ::testing::WithParamInterface<ClickCase> {};

// This point is on the label too, which covers the button, so a click here has to find its way
// from the label up to the Button on its parent.
const Vec2 OnTheButton(200, 200);
// Still inside the panel, which ends at 500, but outside the button, which ends at 250.
const Vec2 BesideTheButton(400, 400);

}  // namespace

TEST_F(Pointer, HitTestListsEveryElementUnderThePointTopmostFirst) {
    MakeStack();
    EXPECT_EQ(HitNames({200, 200}), (std::vector<std::string>{"Label", "Button", "Panel", "Backdrop"}));
    // Inside the panel, which starts at 100, but short of the button, which starts at 150.
    EXPECT_EQ(HitNames({120, 120}), (std::vector<std::string>{"Panel", "Backdrop"}));
    EXPECT_EQ(HitNames({900, 900}), (std::vector<std::string>{"Backdrop"}));
    // A later sibling lies above an earlier one.
    MakeAt<Image>("Cover", canvas, {0, 0, 300, 300});
    EXPECT_EQ(HitNames({200, 200}).front(), "Cover");
}

// The point lies on all four elements, so the front name tells how far down the change reached:
// Button when only the label drops out, Backdrop when the whole panel does.
TEST_P(PointerHitSkips, WhatCannotBeHit) {
    Stack stack = MakeStack();
    GetParam().change(stack);
    EXPECT_EQ(HitNames({200, 200}).front(), GetParam().topmost);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PointerHitSkips,
    ::testing::Values(
        HitCase{"InactiveElement", [](Pointer::Stack& s) { s.label.Object().SetActive(false); }, "Button"},
        HitCase{"DisabledGraphic", [](Pointer::Stack& s) { s.label.SetEnabled(false); }, "Button"},
        HitCase{"NotARaycastTarget", [](Pointer::Stack& s) { s.label.SetRaycastTarget(false); }, "Button"},
        HitCase{"InactiveParent", [](Pointer::Stack& s) { s.panel.Object().SetActive(false); }, "Backdrop"},
        HitCase{"GroupThatStopsRaycasts",
                [](Pointer::Stack& s) { s.panel.Object().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Backdrop"},
        HitCase{"DisabledGroupThatWouldStopRaycasts",
                [](Pointer::Stack& s) {
                    // The component is switched off after it was told to block nothing, so this
                    // shows that a disabled group has no say and the label is hit again.
                    CanvasGroup& group = *s.panel.Object().AddComponent<CanvasGroup>();
                    group.SetBlocksRaycasts(false);
                    group.SetEnabled(false);
                },
                "Label"}),
    Testing::CaseName());

// Works up from two root canvases to a nested one. At each step the images fill the screen, so
// only the order of the canvases and their children decides the result.
TEST_F(Pointer, CanvasesAreHitInSortingOrder) {
    auto fullScreenImage = [this](SceneObject& parent, const char* name) {
        MakeRect(name, parent, Vec2(0), Vec2(1), Vec2(0), Vec2(0)).Object().AddComponent<Image>();
    };
    Canvas& first = *canvas.GetComponent<Canvas>();
    SceneObject& second = MakeCanvas("Second");
    fullScreenImage(second, "OnSecond");
    EXPECT_EQ(HitNames({10, 10}).front(), "OnSecond") << "same order: the later canvas is on top";
    // Order 1 beats the second canvas's 0, although the second was created later.
    first.SetSortingOrder(1);
    EXPECT_EQ(HitNames({10, 10}).front(), "Backdrop");

    // A nested canvas draws with its parent in hierarchy order unless it overrides sorting.
    RectTransform& holder = MakeRect("Holder", second, Vec2(0), Vec2(1), Vec2(0), Vec2(0));
    Canvas& nested = *holder.Object().AddComponent<Canvas>();
    fullScreenImage(holder.Object(), "OnNested");
    fullScreenImage(second, "AfterNested");
    // 2 lifts the second canvas above the first again. Within it the later sibling wins, so
    // AfterNested covers the nested canvas, which covers OnSecond. The holder has no graphic and
    // does not show up in the list.
    second.GetComponent<Canvas>()->SetSortingOrder(2);
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"AfterNested", "OnNested", "OnSecond", "Backdrop"}));
    nested.SetOverrideSorting(true);
    // With the override on, the nested canvas competes by its own order, 5 against its parent's 2,
    // and rises above its later sibling.
    nested.SetSortingOrder(5);
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"OnNested", "AfterNested", "OnSecond", "Backdrop"}));
}

// Two listeners are added so that a click which stops after the first one is noticed.
TEST_P(PointerClick, ReachesEveryListenerOnlyForAPressAndReleaseOnTheButton) {
    const ClickCase& c = GetParam();
    Stack stack = MakeStack();
    if (c.change) c.change(stack);
    std::vector<std::string> calls;
    Button& button = *stack.button.GetComponent<Button>();
    button.OnClick().Add([&] { calls.push_back("first"); });
    button.OnClick().Add([&] { calls.push_back("second"); });
    Press(c.press);
    Release(c.release);
    std::vector<std::string> expected;
    // One click gives first, second; no click leaves the list empty, which also proves that
    // neither listener ran.
    for (int i = 0; i < c.clicks; ++i) expected.insert(expected.end(), {"first", "second"});
    EXPECT_EQ(calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PointerClick,
    ::testing::Values(
        ClickCase{"PressAndReleaseOnIt", OnTheButton, OnTheButton, nullptr, 1},
        ClickCase{"ReleaseBesideIt", OnTheButton, BesideTheButton, nullptr, 0},
        ClickCase{"PressBesideIt", BesideTheButton, OnTheButton, nullptr, 0},
        ClickCase{"NotInteractable", OnTheButton, OnTheButton,
                  [](Pointer::Stack& s) { s.button.GetComponent<Button>()->SetInteractable(false); }, 0},
        ClickCase{"InAGroupThatIsNotInteractable", OnTheButton, OnTheButton,
                  [](Pointer::Stack& s) { s.panel.Object().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        ClickCase{"ButtonDisabled", OnTheButton, OnTheButton,
                  [](Pointer::Stack& s) { s.button.GetComponent<Button>()->SetEnabled(false); }, 0},
        ClickCase{"InADisabledGroupThatIsNotInteractable", OnTheButton, OnTheButton,
                  [](Pointer::Stack& s) {
                      // The counterpart of the case before last but one: the same setting in a
                      // switched-off group must not hold back the click.
                      CanvasGroup& group = *s.panel.Object().AddComponent<CanvasGroup>();
                      group.SetInteractable(false);
                      group.SetEnabled(false);
                  },
                  1}),
    Testing::CaseName());

TEST_F(Pointer, ATapWithinOneFrameClicks) {
    Stack stack = MakeStack();
    int clicks = 0;
    stack.button.GetComponent<Button>()->OnClick().Add([&] { ++clicks; });
    // Both events wait in the queue for the same frame, so the click must not depend on the button
    // being seen as pressed between two frames.
    input.QueuePointerDown({200, 200});
    input.QueuePointerUp({200, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, PressAndReleaseEventsGoToTheElementThatGotThePress) {
    Stack stack = MakeStack();
    // Listens on the panel itself; the point pressed first, (120, 120), has nothing of the button
    // above it.
    auto& panelEvents = *stack.panel.Object().AddComponent<PointerEvents>();
    std::vector<std::string> seen;
    panelEvents.Down().Add([&](const PointerEventData& d) { seen.push_back("down " + d.hit->Name()); });
    panelEvents.Up().Add([&](const PointerEventData& d) {
        // The hit is what lies under the pointer now, which may differ from the element that
        // receives the event, and may be null. The cast drops the decimals that to_string would
        // print for a float.
        seen.push_back("up at " + std::to_string(static_cast<int>(d.position.x)) + (d.hit ? " over " + d.hit->Name() : ""));
    });

    Press({120, 120});
    Release({900, 900});  // off the panel: the release still goes to it
    EXPECT_EQ(seen, (std::vector<std::string>{"down Panel", "up at 900 over Backdrop"}));

    // A press on the button is the button's own: the panel around it hears nothing.
    seen.clear();
    Press({200, 200});
    Release({200, 200});
    EXPECT_TRUE(seen.empty());
}

// White leaves a graphic as it is, so it stands for no tint. No frame runs after the
// SetInteractable calls, so the tint must follow them at once.
TEST_F(Pointer, ButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
    Stack stack = MakeStack();
    Button& button = *stack.button.GetComponent<Button>();
    EXPECT_EQ(button.TargetGraphic(), &stack.button) << "the graphic on its own object by default";
    button.SetPressedColor({1, 0, 0, 1});
    button.SetDisabledColor({0, 0, 1, 0.5f});
    EXPECT_EQ(stack.button.TintColor(), Color::White());
    EXPECT_EQ(stack.button.GetColor(), Color::White()) << "the graphic's own colour is not touched";

    Press({200, 200});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(stack.button.TintColor(), Color(1, 0, 0, 1));
    // Released off the button, which gives no click but must still end the pressed tint.
    Release({400, 400});
    EXPECT_EQ(stack.button.TintColor(), Color::White());

    button.SetInteractable(false);
    EXPECT_EQ(stack.button.TintColor(), Color(0, 0, 1, 0.5f));
    button.SetInteractable(true);
    auto& group = *stack.panel.Object().AddComponent<CanvasGroup>();
    // The group sits on the panel, so the button has to take its parent's state into account as
    // well as its own.
    group.SetInteractable(false);
    EXPECT_EQ(stack.button.TintColor(), Color(0, 0, 1, 0.5f));
    group.SetInteractable(true);
    EXPECT_EQ(stack.button.TintColor(), Color::White());
}

TEST_F(Pointer, TheCurrentEventSystemIsTheLastEnabledOneOfTheActiveContext) {
    EXPECT_EQ(EventSystem::Current(), &events);
    EventSystem& later = *scene.CreateObject("LaterEventSystem").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &later);
    // The fixture's own event system is still enabled at this point, yet it does not become
    // current again.
    later.Object().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr) << "the current one went; no other is chosen";
    {
        // The inner block limits how long the other context is active. The guard is declared last
        // and so is destroyed first, before the context it refers to.
        EngineContext other;
        ActiveContext activeOther(other);
        EXPECT_EQ(EventSystem::Current(), nullptr) << "another context has its own";
    }
}
