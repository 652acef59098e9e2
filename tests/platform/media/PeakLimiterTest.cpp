#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/media/PeakLimiter.h"

using namespace Engine;

namespace {

constexpr int Rate = 44100;
constexpr float Ceiling = 0.88f;

/// `seconds` of a stereo sine at `hz`, `amplitude` on the left and `rightShare` of it on the right.
std::vector<float> Sine(float seconds, float hz, float amplitude, float rightShare = 1.0f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate) * 2);
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        const float value = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(frame) / Rate);
        samples[2 * frame] = value;
        samples[2 * frame + 1] = value * rightShare;
    }
    return samples;
}

/// Runs `samples` through a fresh limiter in buffers of 512 frames, as the output does.
std::vector<float> Limited(std::vector<float> samples) {
    PeakLimiter limiter(2, Rate, Ceiling);
    const int frames = static_cast<int>(samples.size() / 2);
    for (int first = 0; first < frames; first += 512) limiter.Process(samples.data() + 2 * first, std::min(512, frames - first));
    return samples;
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

}  // namespace

TEST(PeakLimiter, AMixUnderTheCeilingComesOutUnchangedOnlyDelayed) {
    const std::vector<float> in = Sine(0.2f, 440.0f, 0.8f);
    const std::vector<float> out = Limited(in);
    constexpr std::size_t delay = 2 * PeakLimiter::LookaheadFrames;
    EXPECT_EQ(Peak(out, 0, delay), 0.0f) << "silence while the first frames are in flight";
    for (std::size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - delay]) << "sample " << i;
}

TEST(PeakLimiter, ASuddenLoudMixNeverPassesTheCeilingAndIsTurnedDownSmoothly) {
    // Quiet, then four times full scale at once (many sounds starting together), then quiet again.
    std::vector<float> in = Sine(0.1f, 220.0f, 0.3f);
    const std::vector<float> loud = Sine(0.3f, 220.0f, 4.0f, 0.5f);
    const std::vector<float> after = Sine(0.5f, 220.0f, 0.3f);
    in.insert(in.end(), loud.begin(), loud.end());
    in.insert(in.end(), after.begin(), after.end());
    const std::vector<float> out = Limited(in);

    EXPECT_LE(Peak(out, 0, out.size()), Ceiling * 1.000001f) << "no more than rounding over";
    EXPECT_GT(Peak(out, 2 * 4410 + 4410, 2 * 4410 + 8820), 0.8f * Ceiling) << "the loud part stays loud";
    // The gain each frame got, read where the input is clear of zero: one
    // gain for both sides, and no step in it (no click) - from one frame to
    // the next it moves by at most one part in the look-ahead window.
    constexpr std::size_t delay = PeakLimiter::LookaheadFrames;
    float previousGain = -1.0f;
    for (std::size_t frame = delay; frame < out.size() / 2; ++frame) {
        const float input = in[2 * (frame - delay)];
        if (std::abs(input) < 0.05f) {
            previousGain = -1.0f;
            continue;
        }
        const float gain = out[2 * frame] / input;
        ASSERT_NEAR(out[2 * frame + 1], in[2 * (frame - delay) + 1] * gain, 1e-5f) << "frame " << frame;
        if (previousGain >= 0.0f) {
            ASSERT_LE(std::abs(gain - previousGain), 1.01f / (delay + 1)) << "frame " << frame;
        }
        previousGain = gain;
    }
    // The gain comes back up after the loud part: the quiet sine is whole again.
    EXPECT_NEAR(Peak(out, out.size() - 2 * 4410, out.size()), 0.3f, 0.01f);
}
