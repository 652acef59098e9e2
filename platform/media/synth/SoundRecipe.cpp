/*
 * Maps sound recipes to and from content: the Describe functions list each field with its default
 * and its limits, and the Waveform codec translates names. Envelope::Level is the one piece used
 * while rendering, giving a voice's loudness at a moment. The limits matter there, since the
 * renderer divides by some of these values.
 */
#include "platform/media/synth/SoundRecipe.h"

#include <cmath>
#include <string>

namespace Engine {

// The position of a name in WaveformNames is the enum's value, so both lists must keep the same
// order. On a failure `out` is left untouched.
void FieldCodec<Waveform>::Load(Waveform& out, const Json& value, LoadContext& context) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        for (std::size_t i = 0; i < WaveformNames.size(); ++i) {
            if (WaveformNames[i] == text) {
                out = static_cast<Waveform>(i);
                return;
            }
        }
    }
    context.Fail("expected one of Sine, Triangle, Square, Noise, got " + (value.is_string() ? value.dump() : JsonKind(value)));
}

Json FieldCodec<Waveform>::Save(Waveform value) { return std::string(WaveformNames[static_cast<std::size_t>(value)]); }

void Envelope::Describe(FieldList<Envelope>& f) {
    f.Field("attack", &Envelope::attack, 0.005f).Range(0.0f, SoundRecipe::MaxDuration);
    f.Field("decay", &Envelope::decay, 0.1f).Range(0.0f, SoundRecipe::MaxDuration);
    f.Field("sustain", &Envelope::sustain, 0.0f).Range(0.0f, 1.0f);
    f.Field("hold", &Envelope::hold, 0.0f).Range(0.0f, SoundRecipe::MaxDuration);
    f.Field("release", &Envelope::release, 0.05f).Range(0.0f, SoundRecipe::MaxDuration);
}

// Each stage subtracts its length from t, so the next one counts from its own start. With attack
// 0.1, decay 0.2, sustain 0.5, hold 0.3 and release 0.4, t = 0.2 is halfway through the decay and
// gives 0.75; t = 0.8 is halfway through the release and gives 0.25. The strict comparisons skip a
// stage of zero length, so nothing is divided by zero.
float Envelope::Level(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) return 1.0f + (sustain - 1.0f) * (t / decay);
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) return sustain * (1.0f - t / release);
    return 0.0f;
}

void SynthVoice::Describe(FieldList<SynthVoice>& f) {
    f.Field("wave", &SynthVoice::wave, Waveform::Sine).Required();
    f.Field("frequency", &SynthVoice::frequency, 440.0f).Range(20.0f, 20000.0f);
    // A single range could not admit 0 while refusing the values between 0 and 20.
    f.Field("frequencyEnd", &SynthVoice::frequencyEnd, 0.0f).Check([](const float& hz) {
        return hz == 0.0f || (hz >= 20.0f && hz <= 20000.0f) ? std::string() : "a sweep ends at 20 to 20000 Hz, or 0 for none";
    });
    // The lower limit stays above 0 because the renderer divides by the sweep time.
    f.Field("sweepTime", &SynthVoice::sweepTime, 0.1f).Range(0.001f, SoundRecipe::MaxDuration);
    f.Field("start", &SynthVoice::start, 0.0f).Range(0.0f, SoundRecipe::MaxDuration);
    f.Field("repeat", &SynthVoice::repeat, 0.0f).Check([](const float& seconds) {
        return seconds == 0.0f || (seconds >= 0.01f && seconds <= SoundRecipe::MaxDuration)
                   ? std::string()
                   : std::string("a voice repeats every 0.01 to 20 s, or 0 for once");
    });
    // The comparison is negated so that a NaN step, which compares false with everything, is
    // refused too.
    f.Field("notes", &SynthVoice::notes, std::vector<float>{}).Check([](const std::vector<float>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!(std::abs(steps[i]) <= SoundRecipe::MaxNoteStep))
                return "note " + std::to_string(i) + " is more than 48 semitones away";
        return std::string();
    });
    f.Field("gain", &SynthVoice::gain, 0.5f).Range(0.0f, 1.0f);
    f.Field("envelope", &SynthVoice::envelope, Envelope{});
}

void SoundRecipe::Describe(FieldList<SoundRecipe>& f) {
    f.Field("duration", &SoundRecipe::duration, 0.2f).Range(0.01f, MaxDuration).Required();
    f.Field("gain", &SoundRecipe::gain, 0.8f).Range(0.0f, 1.0f);
    f.Field("lowPass", &SoundRecipe::lowPass, 0.0f).Range(0.0f, 20000.0f);
    f.Field("loop", &SoundRecipe::loop, false);
    f.Field("voices", &SoundRecipe::voices, std::vector<SynthVoice>{}).Required().Check([](const std::vector<SynthVoice>& v) {
        return v.empty() ? std::string("a recipe needs at least one voice") : std::string();
    });
}

}  // namespace Engine
