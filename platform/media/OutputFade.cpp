/*
 * Passes a fade length from the requesting thread to the audio thread through one atomic, and its
 * completion back through another.
 */
#include "platform/media/OutputFade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// At least 1, because 0 stands for no fade asked for.
void OutputFade::Start(int frames) { requestedFrames.store(std::max(frames, 1), std::memory_order_release); }

// length and elapsed are not atomic, so Process must not be running meanwhile.
void OutputFade::Reset() {
    requestedFrames.store(0, std::memory_order_relaxed);
    done.store(false, std::memory_order_relaxed);
    length = 0;
    elapsed = 0;
}

void OutputFade::Process(float* samples, int frameCount, int channels) {
    if (length == 0) {
        length = requestedFrames.load(std::memory_order_acquire);
        if (length == 0) return;
    }
    for (int frame = 0; frame < frameCount; ++frame) {
        const float progress = static_cast<float>(elapsed) / static_cast<float>(length);
        // A fade of 4 frames gives gains of 1, 0.85, 0.5 and 0.15, then 0 for every later frame.
        const float gain = elapsed < length ? 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * progress) : 0.0f;
        for (int c = 0; c < channels; ++c) samples[frame * channels + c] *= gain;
        if (elapsed < length) ++elapsed;
    }
    if (elapsed >= length) done.store(true, std::memory_order_release);
}

}  // namespace Engine
