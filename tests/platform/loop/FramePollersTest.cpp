/*
 * Checks when per-frame pollers run relative to component updates, and that the set of pollers may
 * change while it is being run. The pollers and the probe append to one shared vector, so the
 * order of its entries is the evidence. Pollers are held by reference here, so each test takes its
 * own out before they go out of scope.
 */
#include "platform/core/FramePollers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/SceneFixture.h"

namespace {

using namespace Engine;

class RecordingPoller : public FramePoller {
public:
    explicit RecordingPoller(std::vector<std::string>& order, std::string name) : order(order), name(std::move(name)) {}
    void PollFrame() override {
        order.push_back(name);
        if (onPoll) onPoll();
    }
    std::function<void()> onPoll;

private:
    std::vector<std::string>& order;
    std::string name;
};

class UpdateProbe : public Component {
public:
    static constexpr std::string_view TypeName = "PollerOrderProbe";
    void Update() override { order->push_back("Update"); }
    std::vector<std::string>* order = nullptr;
};

class FramePolling : public Testing::SceneFixture {
protected:
    std::vector<std::string> order;
    FramePollers& pollers = context.Ensure<FramePollers>();
};

TEST_F(FramePolling, PollersRunOncePerFrameBeforeTheFramesCallbacks) {
    RecordingPoller poller(order, "poll");
    pollers.Add(poller);
    // Adding the same poller twice must count once: the log shows one "poll" per frame.
    pollers.Add(poller);
    scene.CreateObject("probe").AddComponent<UpdateProbe>()->order = &order;
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"poll", "Update", "poll", "Update"}));
    pollers.Remove(poller);
    EXPECT_TRUE(pollers.Empty());
}

TEST_F(FramePolling, APollerMayRemoveAnotherWhilePolled) {
    RecordingPoller first(order, "first");
    RecordingPoller second(order, "second");
    // This runs in the first frame before second's turn, so second never reaches the log.
    first.onPoll = [&] { pollers.Remove(second); };
    pollers.Add(first);
    pollers.Add(second);
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first"}));
    pollers.Remove(first);
}

}  // namespace
