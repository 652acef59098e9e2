#pragma once
// How long an address rests after it sent a body over the size limit: a
// server that streams without end (or a file far too large) would otherwise
// cost the network the whole limit at every retry. The first such body rests
// the address FirstPause seconds, each further one twice as long as the one
// before, up to LongestPause; a success ends the rest. Times are seconds of
// real (unscaled) time as the frame loop counts it.

#include <map>
#include <string>

namespace Engine {

class WebBackOff {
public:
    static constexpr double FirstPause = 30.0;
    static constexpr double LongestPause = 300.0;

    /// Seconds `url` still rests at `now`; 0 when it may be asked for.
    [[nodiscard]] double Remaining(const std::string& url, double now) const;
    /// `url` sent a body over the limit at `now`.
    void Oversized(const std::string& url, double now);
    /// `url` answered well: it rests no more.
    void Succeeded(const std::string& url);

private:
    struct Rest {
        double pause = 0.0;
        double until = 0.0;
    };
    std::map<std::string, Rest> rests;
};

}  // namespace Engine
