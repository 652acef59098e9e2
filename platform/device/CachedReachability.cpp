/*
 * Answers from the last scan until it is maxAge old, then scans again, with a flag that limits
 * error logging to the first of consecutive failures.
 */
#include "platform/device/CachedReachability.h"

#include <utility>

#include "platform/core/Log.h"

namespace Engine {

CachedReachability::CachedReachability(Scan scan, Clock::duration maxAge) : scan(std::move(scan)), maxAge(maxAge) {}

Reachability CachedReachability::Get(Clock::time_point now) {
    if (scannedAt && now - *scannedAt < maxAge) return answer;
    // Set before the outcome is known, so a failed scan is also kept for maxAge rather than
    // retried on each call.
    scannedAt = now;
    Result<bool> connected = scan();
    if (!connected) {
        if (!failureReported) Log::Error("Network reachability unknown, taken as not reachable: ", connected.ErrorText());
        failureReported = true;
        answer = Reachability::NotReachable;
        return answer;
    }
    failureReported = false;
    answer = connected.Value() ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
    return answer;
}

}  // namespace Engine
