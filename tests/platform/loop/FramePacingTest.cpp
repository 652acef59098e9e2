/*
 * Checks when the next frame is due, given when the last one was due and when the current one
 * started. Each case feeds plain microsecond counts through the same function and compares exact
 * times.
 */
#include "platform/loop/FramePacing.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr microseconds Step{16667};

Clock::time_point At(long long us) { return Clock::time_point(microseconds(us)); }

struct PacingCase {
    const char* what;
    long long lastDue;
    long long frameStart;
    long long wantedDue;
};

TEST(FramePacing, FramesAreDueAtEvenStepsUnlessAWholeStepLate) {
    const PacingCase cases[] = {
        {"a frame long after the last was due (the first) is due a step after it started", -1000000000, 1000, 17667},
        {"a frame that started on time is due a step after the last", 100000, 100000, 116667},
        {"what a sleep overslept is taken off the next wait", 100000, 100400, 116667},
        {"a frame a little late keeps the steps", 100000, 110000, 116667},
        {"a frame a whole step late starts the steps anew", 100000, 116667, 133334},
        {"a frame long overdue starts the steps anew, without a burst to catch up", 100000, 190000, 206667},
    };
    // With a last due time of 100000 the next is 116667. A start before that keeps it, while a
    // start at 116667 itself counts from the start instead: 116667 + 16667 = 133334.
    for (const PacingCase& c : cases) {
        EXPECT_EQ(NextFrameDue(At(c.lastDue), At(c.frameStart), Step), At(c.wantedDue)) << c.what;
    }
}

}  // namespace
}  // namespace Engine
