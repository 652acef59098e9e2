#pragma once
// Seedable pseudo-random numbers that come out the same on every machine and
// standard library for the same seed (level layouts, replays). The generator is
// xoshiro256** with its state filled by splitmix64. Not for security.

#include <array>
#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed);

    /// Restarts the sequence: the same seed always gives the same draws.
    void Seed(std::uint64_t seed);

    /// The next 64 uniformly distributed bits.
    std::uint64_t NextBits();

    /// Uniform in [minInclusive, maxExclusive) without modulo bias; minInclusive when
    /// maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);

    /// Uniform in [0, 1).
    float Value();

    /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    float Range(float minInclusive, float maxExclusive);

    /// One generator for the whole process, seeded from the time at first use unless
    /// Shared().Seed(s) is called. Not synchronised: use it from one thread.
    static Random& Shared();

private:
    std::array<std::uint64_t, 4> state{};
};

}  // namespace Engine
