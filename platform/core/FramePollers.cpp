#include "platform/core/FramePollers.h"

#include <algorithm>

namespace Engine {

void FramePollers::Add(FramePoller& poller) {
    if (std::find(pollers.begin(), pollers.end(), &poller) == pollers.end()) pollers.push_back(&poller);
}

void FramePollers::Remove(const FramePoller& poller) {
    // A removed poller leaves a hole that the next PollAll sweeps, so removal
    // during a poll never shifts the list under the loop walking it.
    auto found = std::find(pollers.begin(), pollers.end(), &poller);
    if (found != pollers.end()) *found = nullptr;
}

void FramePollers::PollAll() {
    std::erase(pollers, nullptr);
    // Index loop: a poller may add another while it is polled.
    for (std::size_t i = 0; i < pollers.size(); ++i) {
        if (FramePoller* poller = pollers[i]) poller->PollFrame();
    }
}

bool FramePollers::Empty() const {
    return std::none_of(pollers.begin(), pollers.end(), [](const FramePoller* p) { return p != nullptr; });
}

}  // namespace Engine
