#pragma once
// A process-wide cache of scaled-time wait objects, one per distinct number of
// seconds, so routines that wait the same time on every pass allocate nothing.

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/core/Routine.h"

namespace Quorvel::Standard {

/// Keys are equal only when the floats compare exactly equal; the hash is the
/// standard hash of the value.
struct FloatComparer {
    bool operator()(float a, float b) const { return a == b; }
    std::size_t operator()(float value) const { return std::hash<float>{}(value); }
};

class TimeExtensions {
public:
    /// The shared wait for `seconds` of scaled time; equal values return the same object.
    static const Engine::WaitForSeconds& WaitSeconds(float seconds);
    /// Number of distinct waits handed out so far.
    static std::size_t CachedCount();

private:
    using Cache = std::unordered_map<float, std::unique_ptr<Engine::WaitForSeconds>, FloatComparer, FloatComparer>;
    static Cache& TimeInterval();
};

}  // namespace Quorvel::Standard
