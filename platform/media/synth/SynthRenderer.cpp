#include "platform/media/synth/SynthRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Assert.h"

namespace Engine {

namespace {

/// One cycle of the wave at `phase` (0..1).
float Oscillate(Waveform wave, float phase, std::uint32_t& noiseState) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Waveform::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Noise:
            // xorshift32: cheap, repeatable white noise.
            noiseState ^= noiseState << 13;
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

/// The voice's pitch `t` seconds after a start, `ratio` times its written
/// pitch: an exponential glide from frequency to frequencyEnd over sweepTime,
/// then held.
float Pitch(const SynthVoice& voice, float ratio, float t) {
    if (voice.frequencyEnd <= 0.0f) return voice.frequency * ratio;
    const float progress = std::min(t / voice.sweepTime, 1.0f);
    return voice.frequency * ratio * std::pow(voice.frequencyEnd / voice.frequency, progress);
}

/// One strike of the voice from sample `first`, at `ratio` times its pitch.
/// In a loop what runs past the end wraps to the start; otherwise it is cut.
void Strike(const SynthVoice& voice, float ratio, std::size_t first, bool loop, int sampleRate, std::uint32_t& noiseState,
            std::vector<float>& out) {
    const float step = 1.0f / static_cast<float>(sampleRate);
    const auto length = static_cast<std::size_t>(voice.envelope.Length() * static_cast<float>(sampleRate)) + 1;
    float phase = 0.0f;
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t index = first + i;
        if (index >= out.size()) {
            if (!loop) break;
            index %= out.size();
        }
        const float t = static_cast<float>(i) * step;
        out[index] += voice.gain * voice.envelope.Level(t) * Oscillate(voice.wave, phase, noiseState);
        phase += Pitch(voice, ratio, t) * step;
        phase -= std::floor(phase);
    }
}

/// Every strike of the voice: once at its start, or every `repeat` seconds
/// from there to the sound's end, stepping through its notes.
void AddVoice(const SynthVoice& voice, bool loop, int sampleRate, std::vector<float>& out) {
    std::uint32_t noiseState = 0x9E3779B9u;
    const float duration = static_cast<float>(out.size()) / static_cast<float>(sampleRate);
    for (std::size_t strike = 0;; ++strike) {
        const float start = voice.start + static_cast<float>(strike) * voice.repeat;
        if (start >= duration || (strike > 0 && voice.repeat <= 0.0f)) break;
        const float semitones = voice.notes.empty() ? 0.0f : voice.notes[strike % voice.notes.size()];
        const auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(sampleRate)));
        Strike(voice, std::exp2(semitones / 12.0f), first, loop, sampleRate, noiseState, out);
    }
}

/// A one-pole low-pass filter at `cutoff` Hz, in place. A loop is filtered
/// as if it had played once already, so its start follows on from its end.
void LowPass(std::vector<float>& samples, float cutoff, int sampleRate, bool loop) {
    const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * cutoff);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    const float alpha = dt / (rc + dt);
    float previous = 0.0f;
    if (loop)
        for (float sample : samples) previous += alpha * (sample - previous);
    for (float& sample : samples) {
        previous += alpha * (sample - previous);
        sample = previous;
    }
}

}  // namespace

std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate) {
    ENGINE_ASSERT(sampleRate > 0, "a sound renders at a positive sample rate");
    std::vector<float> samples(static_cast<std::size_t>(recipe.duration * static_cast<float>(sampleRate)), 0.0f);
    for (const SynthVoice& voice : recipe.voices) AddVoice(voice, recipe.loop, sampleRate, samples);
    if (recipe.lowPass > 0.0f) LowPass(samples, recipe.lowPass, sampleRate, recipe.loop);
    // A short fade at the end of a sound, so a voice cut by the duration does
    // not click; a loop goes on into its own start instead.
    const std::size_t fade =
        recipe.loop ? 0 : std::min<std::size_t>(samples.size(), static_cast<std::size_t>(sampleRate / 200));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    for (float& sample : samples) sample = std::clamp(sample * recipe.gain, -1.0f, 1.0f);
    return samples;
}

}  // namespace Engine
