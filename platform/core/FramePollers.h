#pragma once
// Work outside the scene that advances once per frame: network transfers and
// the like, which must neither block the frame nor need a thread of their own.
// A facility of a library above core (the web client) registers a FramePoller
// in its engine context's FramePollers; the frame loop polls them all at the
// start of each frame, before physics, so what they finish is seen by the
// frame's callbacks and routines. A test stepping the loop by hand therefore
// advances them too.
//
// Ownership: the pollers list does not own its pollers; a poller removes
// itself before it dies. Create the context's FramePollers before the pollers
// that register in it (context.Ensure<FramePollers>() first), so that it is
// torn down after them.

#include <vector>

namespace Engine {

class FramePoller {
public:
    virtual ~FramePoller() = default;
    /// Advances the poller's work without blocking; called on the main thread once per frame.
    virtual void PollFrame() = 0;
};

class FramePollers {
public:
    FramePollers() = default;
    FramePollers(const FramePollers&) = delete;
    FramePollers& operator=(const FramePollers&) = delete;

    /// Adds `poller` (not owned), polled from the next frame on; adding it twice adds it once.
    void Add(FramePoller& poller);
    /// Removes `poller`; one not added is ignored. Safe from inside a poll.
    void Remove(const FramePoller& poller);
    /// Polls every poller in the order they were added.
    void PollAll();
    [[nodiscard]] bool Empty() const;

private:
    std::vector<FramePoller*> pollers;
};

}  // namespace Engine
