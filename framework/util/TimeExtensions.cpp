/*
 * Finds a wait by its exact number of seconds and creates it on first request. Nothing is ever
 * erased, so returned references stay valid while the map grows past its reserved 100.
 */
#include "framework/util/TimeExtensions.h"

namespace Quorvel::Standard {

TimeExtensions::Cache& TimeExtensions::TimeInterval() {
    static Cache timeInterval = [] {
        Cache cache;
        cache.reserve(100);
        return cache;
    }();
    return timeInterval;
}

const Engine::WaitForSeconds& TimeExtensions::WaitSeconds(float seconds) {
    Cache& cache = TimeInterval();
    auto it = cache.find(seconds);
    if (it == cache.end()) it = cache.emplace(seconds, std::make_unique<Engine::WaitForSeconds>(seconds)).first;
    return *it->second;
}

std::size_t TimeExtensions::CachedCount() { return TimeInterval().size(); }

}  // namespace Quorvel::Standard
