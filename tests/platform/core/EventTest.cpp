/*
 * Listeners are added to an event, identified by the id that Add returns, and run in the order
 * they were added. The tests centre on what happens when the list changes under a running Invoke,
 * or when an owner or bound component dies between calls. Removal takes effect at once, even for a
 * listener still waiting its turn in the current call, while an addition waits for the next
 * Invoke.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace Engine;

TEST(Event, CallsListenersInOrderUntilRemoved) {
    Event<int> event;
    std::vector<std::string> calls;
    const ListenerId first = event.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // Zero is thus the id that stands for no listener.
    EXPECT_EQ(event.Add(nullptr), 0u) << "an empty listener is refused";
    event.Invoke(1);
    event.Remove(first);
    // An id that matches no listener is ignored, and the remaining one keeps its place.
    event.Remove(12345);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ListenersMayChangeTheListWhileInvoked) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, since the first listener needs an id that exists only after the
    // second Add.
    ListenerId second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "removed at once, added for the next call";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ListenersOfADeadOwnerAreDropped) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_shared<Lifetime>();
    event.Add([&] { ++calls; }, owner);
    event.Invoke();
    // The shared pointer is still held here, so the flag alone has to end the listener.
    owner->alive = false;
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

namespace {

class Clicked : public Component {
public:
    static constexpr std::string_view TypeName = "EventClicked";
    void OnClick(int x) { clicks.push_back(x); }
    std::vector<int> clicks;
};

}  // namespace

TEST(Event, BoundTargetDestroyedBeforeInvokeIsDropped) {
    LogCapture log;
    Scene scene;
    SceneObject& object = scene.CreateObject("button");
    Clicked& target = *object.AddComponent<Clicked>();
    Event<int> event;
    std::vector<int> others;
    event.Add(target, &Clicked::OnClick);
    event.Add([&](int x) { others.push_back(x); });
    event.Invoke(4);
    EXPECT_EQ(target.clicks, std::vector<int>{4});
    // Immediate destruction frees the component: a call that reached it would be a use after free.
    scene.DestroyImmediate(object);
    // Counted before the next Invoke, so the dead target must already be left out without a call
    // to sweep it away.
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(9);
    EXPECT_EQ(others, (std::vector<int>{4, 9}));
    EXPECT_TRUE(log.Lines().empty()) << "a dead target is a normal end";
}

TEST(Event, ListenersMayRemoveThemselvesOrClearWhileInvoked) {
    Event<> event;
    std::vector<std::string> calls;
    ListenerId self = 0;
    // A label of 64 characters is too long for the in-place buffer of the common std::string
    // implementations and sits on the heap. Reading it after Remove shows that the running closure
    // is kept alive until it returns.
    self = event.Add([&, label = std::string(64, 's')] {
        event.Remove(self);
        calls.push_back(label.substr(0, 4));
    });
    // Clear stops the third listener within the same Invoke, and the second Invoke finds nothing
    // to run.
    event.Add([&] { calls.push_back("clears"); event.Clear(); });
    event.Add([&] { calls.push_back("after clear"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"ssss", "clears"}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ListenerAddingManyWhileInvokedKeepsRunning) {
    // Enough additions to make the list grow and move while the first listener still runs.
    Event<int> event;
    int added = 0;
    std::string seen;
    event.Add([&, label = std::string(64, 'g')](int count) {
        for (int i = 0; i < count; ++i) event.Add([&](int) { ++added; });
        seen = label.substr(0, 2);
    });
    event.Invoke(100);
    EXPECT_EQ(seen, "gg");
    EXPECT_EQ(added, 0) << "added listeners first run on the next Invoke";
    // The first Invoke added 100 listeners without running them. Passing 0 makes the first
    // listener add no more, so this call runs each of the 100 once and added ends at 100.
    event.Invoke(0);
    EXPECT_EQ(added, 100);
}
