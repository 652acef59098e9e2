#pragma once
// A RandomSource that hands out the draws a test lists, in order, checking
// each against the range asked for; once they run out it draws from a
// generator with a fixed seed. Provide it to the test's context.

#include <deque>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/RandomSource.h"

namespace Testing {

class ScriptedRandom : public Engine::RandomSource {
public:
    /// Appends `draws` to the draws still to come.
    void Queue(std::initializer_list<int> draws) { script.insert(script.end(), draws.begin(), draws.end()); }
    /// Draws listed and not yet handed out.
    [[nodiscard]] std::size_t Left() const { return script.size(); }

    int Range(int minInclusive, int maxExclusive) override {
        if (script.empty()) return fallback.Range(minInclusive, maxExclusive);
        const int draw = script.front();
        script.pop_front();
        EXPECT_TRUE(draw >= minInclusive && draw < maxExclusive)
            << "the scripted draw " << draw << " lies outside [" << minInclusive << ", " << maxExclusive << ")";
        return draw;
    }

private:
    std::deque<int> script;
    Engine::Random fallback{20240611};
};

}  // namespace Testing
