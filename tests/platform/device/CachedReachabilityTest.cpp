/*
 * Checks how long a network answer is reused before a new scan runs, and how failed scans are
 * reported. A scripted scan hands out prepared results and counts its runs, while the tests pass
 * their own time points to Get, so a limit can pass without any real waiting. The last test uses
 * the real scan and clock instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/CachedReachability.h"

using namespace Engine;
using namespace std::chrono_literals;
using Clock = CachedReachability::Clock;

namespace {

// A scan that gives its answers in turn and counts how often it ran.
struct ScriptedScan {
    std::vector<Result<bool>> answers;
    int runs = 0;

    CachedReachability::Scan Function() {
        // The run count is also the index of the next answer, and at() throws if a test causes
        // more scans than it scripted. The function keeps a pointer to this object, which must
        // therefore outlive the reachability using it.
        return [this]() -> Result<bool> { return answers.at(runs++); };
    }
};

const Clock::time_point kStart = Clock::time_point{} + 1000s;

TEST(CachedReachability, ScansAgainOnlyOnceTheAnswerIsAsOldAsItsLimit) {
    ScriptedScan scan{{true, false}};
    CachedReachability reachability(scan.Function(), 1500ms);

    EXPECT_EQ(reachability.Get(kStart), Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(reachability.Get(kStart + 1499ms), Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(scan.runs, 1);
    EXPECT_EQ(reachability.Get(kStart + 1500ms), Reachability::NotReachable);
    EXPECT_EQ(scan.runs, 2);
    // The second scan ran at 1500 ms, so its answer holds until just before 3000 ms.
    EXPECT_EQ(reachability.Get(kStart + 2999ms), Reachability::NotReachable);
    EXPECT_EQ(scan.runs, 2) << "the limit counts from the second scan, not the first";
}

TEST(CachedReachability, AFailedScanIsNotReachableAndReportedOnceUntilAScanSucceeds) {
    // The answers are used at 0, 1, 2, 3 and 4 s; the query at 2.5 s falls within the limit and
    // uses none.
    ScriptedScan scan{{true, Error{"interfaces gone"}, Error{"interfaces gone"}, true, Error{"again"}}};
    CachedReachability reachability(scan.Function(), 1s);
    LogCapture log;

    EXPECT_EQ(reachability.Get(kStart), Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(reachability.Get(kStart + 1s), Reachability::NotReachable) << "not the earlier answer";
    EXPECT_EQ(reachability.Get(kStart + 2s), Reachability::NotReachable);
    EXPECT_EQ(log.Count(LogLevel::Error, "interfaces gone"), 1);
    EXPECT_EQ(reachability.Get(kStart + 2500ms), Reachability::NotReachable) << "a failure is cached too";
    EXPECT_EQ(reachability.Get(kStart + 3s), Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(reachability.Get(kStart + 4s), Reachability::NotReachable);
    // The success at 3 s ended the first run of failures, so this new one is logged.
    EXPECT_EQ(log.Count(LogLevel::Error, "again"), 1);
    EXPECT_EQ(scan.runs, 5);
}

TEST(CachedReachability, TheRealScanAnswersAsADesktopDoes) {
    CachedReachability reachability;
    const Reachability answer = reachability.Get();
    // Whether a network is present depends on the machine, so only the carrier answer can be ruled
    // out.
    EXPECT_NE(answer, Reachability::ViaCarrierNetwork);
}

}  // namespace
