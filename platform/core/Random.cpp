#include "platform/core/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t TimeSeed() {
    // Two clocks mixed, so processes started within one tick of the wall clock still differ.
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ RotateLeft(static_cast<std::uint64_t>(steady), 32);
}

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // splitmix64 never gives four zero words, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state) word = SplitMix64(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: a 32-bit draw times the span puts the result in the
    // high word; low words below 2^32 mod span belong to over-represented results and are redrawn.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t product = (NextBits() >> 32) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint64_t threshold = (std::uint64_t{1} << 32) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = (NextBits() >> 32) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() {
    // The top 24 bits fill a float's mantissa exactly, so every value is below 1.
    return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
}

float Random::Range(float minInclusive, float maxExclusive) {
    if (!(maxExclusive > minInclusive)) return minInclusive;
    const float value = minInclusive + (maxExclusive - minInclusive) * Value();
    // Rounding can land on the upper bound when the span is tiny against the bounds.
    return value < maxExclusive ? value : std::nextafter(maxExclusive, minInclusive);
}

Random& Random::Shared() {
    static Random shared(TimeSeed());
    return shared;
}

}  // namespace Engine
