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

/// The voice's pitch `t` seconds after its start: an exponential glide from
/// frequency to frequencyEnd over sweepTime, then held.
float Pitch(const SynthVoice& voice, float t) {
    if (voice.frequencyEnd <= 0.0f) return voice.frequency;
    const float progress = std::min(t / voice.sweepTime, 1.0f);
    return voice.frequency * std::pow(voice.frequencyEnd / voice.frequency, progress);
}

void AddVoice(const SynthVoice& voice, int sampleRate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(voice.start * static_cast<float>(sampleRate));
    const float step = 1.0f / static_cast<float>(sampleRate);
    float phase = 0.0f;
    std::uint32_t noiseState = 0x9E3779B9u;
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) * step;
        if (t > voice.envelope.Length()) break;
        out[i] += voice.gain * voice.envelope.Level(t) * Oscillate(voice.wave, phase, noiseState);
        phase += Pitch(voice, t) * step;
        phase -= std::floor(phase);
    }
}

/// A one-pole low-pass filter at `cutoff` Hz, in place.
void LowPass(std::vector<float>& samples, float cutoff, int sampleRate) {
    const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * cutoff);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    const float alpha = dt / (rc + dt);
    float previous = 0.0f;
    for (float& sample : samples) {
        previous += alpha * (sample - previous);
        sample = previous;
    }
}

}  // namespace

std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate) {
    ENGINE_ASSERT(sampleRate > 0, "a sound renders at a positive sample rate");
    std::vector<float> samples(static_cast<std::size_t>(recipe.duration * static_cast<float>(sampleRate)), 0.0f);
    for (const SynthVoice& voice : recipe.voices) AddVoice(voice, sampleRate, samples);
    if (recipe.lowPass > 0.0f) LowPass(samples, recipe.lowPass, sampleRate);
    // A short fade at the end, so a voice cut by the duration does not click.
    const std::size_t fade = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(sampleRate / 200));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    for (float& sample : samples) sample = std::clamp(sample * recipe.gain, -1.0f, 1.0f);
    return samples;
}

}  // namespace Engine
