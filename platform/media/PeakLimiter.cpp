#include "platform/media/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Assert.h"

namespace Engine {

namespace {

constexpr int Window = PeakLimiter::LookaheadFrames + 1;

}  // namespace

PeakLimiter::PeakLimiter(int channels, int sampleRate, float ceiling)
    : channels(channels),
      ceiling(ceiling),
      releaseStep(1.0f - std::exp(-1.0f / (ReleaseSeconds * static_cast<float>(sampleRate)))),
      delayed(static_cast<std::size_t>(LookaheadFrames * channels)),
      required(Window),
      held(Window) {
    ENGINE_ASSERT(channels > 0 && sampleRate > 0, "a limiter needs channels and a sample rate");
    ENGINE_ASSERT(ceiling > 0.0f && ceiling <= 1.0f, "a limiter's ceiling lies in (0, 1]");
    Reset();
}

void PeakLimiter::Reset() {
    std::fill(delayed.begin(), delayed.end(), 0.0f);
    std::fill(required.begin(), required.end(), 1.0f);
    std::fill(held.begin(), held.end(), 1.0f);
    lastHeld = 1.0f;
    position = 0;
}

void PeakLimiter::Process(float* samples, int frameCount) {
    const auto width = static_cast<std::size_t>(channels);
    for (int frame = 0; frame < frameCount; ++frame) {
        float* incoming = samples + static_cast<std::size_t>(frame) * width;
        float peak = 0.0f;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(incoming[c]));

        // The gain that keeps this frame under the ceiling, and the least of
        // those over the window: every frame still in flight is then covered.
        const auto slot = static_cast<std::size_t>(position % Window);
        required[slot] = peak > ceiling ? ceiling / peak : 1.0f;
        const float least = *std::min_element(required.begin(), required.end());
        // Down at once, back up at the release rate.
        lastHeld = std::min(least, lastHeld + (1.0f - lastHeld) * releaseStep);
        held[slot] = lastHeld;
        // The mean of the held gains of the window: a smooth ramp that still
        // reaches, by the time a frame leaves the delay, a gain no larger than
        // it needs (each held gain of the window is at most that).
        const float gain = std::accumulate(held.begin(), held.end(), 0.0f) / static_cast<float>(Window);

        float* out = delayed.data() + static_cast<std::size_t>(position % LookaheadFrames) * width;
        for (std::size_t c = 0; c < width; ++c) {
            const float leaving = out[c];
            out[c] = incoming[c];
            incoming[c] = leaving * gain;
        }
        position = (position + 1) % (Window * LookaheadFrames);
    }
}

}  // namespace Engine
