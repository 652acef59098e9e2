/*
 * Keeps a growing pause per address, which outlives its own expiry until Succeeded erases it.
 */
#include "platform/web/WebBackOff.h"

#include <algorithm>

namespace Engine {

double WebBackOff::Remaining(const std::string& url, double now) const {
    const auto found = rests.find(url);
    return found == rests.end() ? 0.0 : std::max(0.0, found->second.until - now);
}

void WebBackOff::Oversized(const std::string& url, double now) {
    Rest& rest = rests[url];
    // Zero marks an entry just created; repeats give 30, 60, 120, 240, then 300.
    rest.pause = rest.pause == 0.0 ? FirstPause : std::min(rest.pause * 2.0, LongestPause);
    rest.until = now + rest.pause;
}

void WebBackOff::Succeeded(const std::string& url) { rests.erase(url); }

}  // namespace Engine
