#pragma once
// The fade of a whole output to silence before it closes, so that stopping
// the program never cuts a sound mid-wave (a click): asked for on one thread,
// carried out sample by sample on the audio thread, a smooth (raised cosine)
// ramp down after which the output stays silent.

#include <atomic>

namespace Engine {

class OutputFade {
public:
    /// Begins the fade over `frames` frames at the next buffer; any thread.
    void Start(int frames);
    /// True once the fade has reached silence; any thread.
    [[nodiscard]] bool Done() const { return done.load(std::memory_order_acquire); }
    /// Back to full level with no fade asked for (a fresh output).
    void Reset();

    /// Applies the fade to `frameCount` interleaved frames of `channels`
    /// samples; nothing until Start. The audio thread's side.
    void Process(float* samples, int frameCount, int channels);

private:
    std::atomic<int> requestedFrames{0};
    std::atomic<bool> done{false};
    // The audio thread's own: frames into the fade, of how many.
    int length = 0;
    int elapsed = 0;
};

}  // namespace Engine
