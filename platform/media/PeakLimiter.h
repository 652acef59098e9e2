#pragma once
// A look-ahead peak limiter over interleaved float frames, as the last stage
// of a mix: the frames come out LookaheadFrames later, their gain lowered just
// in time that no sample passes the ceiling, and let back up slowly (the
// release) so that a loud stretch is turned down evenly rather than pumping.
// All channels of a frame share one gain, so a sound keeps its place between
// the sides. A mix that stays under the ceiling comes out unchanged, delayed.

#include <vector>

namespace Engine {

class PeakLimiter {
public:
    /// Frames of delay: how far ahead the limiter sees a peak coming (about 1.5 ms at 44.1 kHz).
    static constexpr int LookaheadFrames = 64;
    /// Seconds for the gain to come most of the way (1 - 1/e) back up after a peak.
    static constexpr float ReleaseSeconds = 0.08f;

    /// `ceiling` is the largest sample magnitude let out (0 < ceiling <= 1).
    PeakLimiter(int channels, int sampleRate, float ceiling);

    /// Limits `frameCount` frames of `channels` samples each, in place.
    void Process(float* samples, int frameCount);
    /// Forgets the frames in flight: the next frames start from silence.
    void Reset();

    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] float Ceiling() const { return ceiling; }

private:
    int channels;
    float ceiling;
    float releaseStep;
    /// The frames in flight, LookaheadFrames of them.
    std::vector<float> delayed;
    /// The gain each of the last LookaheadFrames + 1 frames needs to stay under the ceiling.
    std::vector<float> required;
    /// The held gain of the last LookaheadFrames + 1 frames, averaged into the applied gain.
    std::vector<float> held;
    float lastHeld = 1.0f;
    int position = 0;
};

}  // namespace Engine
