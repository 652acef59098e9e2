/*
 * Pins down how an Event keeps and calls its listeners. Listeners append to a local record or
 * raise a counter, and the tests compare that with what should have run after each Invoke. Nothing
 * is shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Event.h"

using namespace Engine;

TEST(Event, CallsListenersInOrderUntilRemoved) {
    Event<int> event;
    std::vector<std::string> calls;
    const ListenerId first = event.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_EQ(event.Add(nullptr), 0u) << "an empty listener is refused";
    event.Invoke(1);
    event.Remove(first);
    // An id that no listener has is ignored: the second listener still runs and is still counted.
    event.Remove(12345);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ListenersMayChangeTheListWhileInvoked) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only once the second Add returns, after the
    // first listener was made.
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
    // The owner object still exists here; clearing its flag is enough to drop the listener.
    owner->alive = false;
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}
