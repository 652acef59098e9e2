#pragma once
// Where game rules draw uniform random integers from: provide one to an
// engine context (EngineContext::Provide<RandomSource>) to replace the shared
// generator there, as tests do to choose the draws.

namespace Engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// Uniform in [minInclusive, maxExclusive); called only with maxExclusive > minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;

    /// A draw in [minInclusive, maxExclusive) from the active context's source,
    /// or from Random::Shared() without one; minInclusive when the range is empty.
    static int Draw(int minInclusive, int maxExclusive);
};

}  // namespace Engine
