#pragma once
// The machine's reachability, scanned at most once per `maxAge` (a second by
// default) so that asking every frame costs no system call. A failed scan
// answers NotReachable and is logged once, and again only after a scan has
// succeeded in between. Each engine context holds its own (Device uses it).

#include <chrono>
#include <functional>
#include <optional>

#include "platform/core/Result.h"
#include "platform/device/Connectivity.h"
#include "platform/device/Reachability.h"

namespace Engine {

class CachedReachability {
public:
    using Clock = std::chrono::steady_clock;
    /// Whether the machine is connected; the platform's scan unless a test gives another.
    using Scan = std::function<Result<bool>()>;

    explicit CachedReachability(Scan scan = ScanConnectivity,
                                Clock::duration maxAge = std::chrono::seconds(1));

    /// The answer of the last scan when it is younger than `maxAge` at `now`, else a new scan's.
    [[nodiscard]] Reachability Get(Clock::time_point now = Clock::now());

private:
    Scan scan;
    Clock::duration maxAge;
    std::optional<Clock::time_point> scannedAt;
    Reachability answer = Reachability::NotReachable;
    bool failureReported = false;
};

}  // namespace Engine
