#pragma once
// A sound described as content, to be rendered into a WAV file when the game
// is built (no recorded audio ships): a few voices, each an oscillator with a
// pitch sweep and an attack-decay-sustain-release envelope, summed, low-pass
// filtered and scaled. A voice may strike again at a steady interval, a step
// of its note sequence each time, which is how a recipe writes a drum part,
// a bass line or a tune; a looped recipe (music) wraps what sounds past its
// end back to its start, so it repeats without a seam. Content describing a
// recipe is checked field by field when it loads; a bad value fails the load,
// naming the field.
//
//   { "type": "SoundRecipe", "duration": 0.3, "lowPass": 4000, "voices": [
//     { "wave": "Sine", "frequency": 880, "frequencyEnd": 660, "gain": 0.6,
//       "envelope": { "attack": 0.002, "decay": 0.25, "sustain": 0 } } ] }
//
//   a bass line of four notes, one every half second, over and over:
//     { "wave": "Triangle", "frequency": 110, "repeat": 0.5, "notes": [0, 0, 3, 5] }
//
// The component does nothing in a running scene; it only carries the recipe.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Noise };
inline constexpr std::array<std::string_view, 4> WaveformNames{"Sine", "Triangle", "Square", "Noise"};

/// Content gives a waveform by its name.
template <>
struct FieldCodec<Waveform> : TrivialCopy<Waveform> {
    static void Load(Waveform& out, const Json& value, LoadContext& context);
    static Json Save(Waveform value);
};

/// Levels over a voice's life, in seconds from its start: up to 1 during
/// `attack`, down to `sustain` during `decay`, held at `sustain` for `hold`,
/// then down to 0 during `release`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float hold = 0.0f;
    float release = 0.05f;

    static void Describe(FieldList<Envelope>& f);
    /// The level at `t` seconds after the voice started; 0 once it is over.
    [[nodiscard]] float Level(float t) const;
    /// Seconds until the level is back at 0.
    [[nodiscard]] float Length() const { return attack + decay + hold + release; }
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    /// Hz at the start (noise has no pitch).
    float frequency = 440.0f;
    /// Hz reached after `sweepTime` (exponentially); 0 keeps `frequency`.
    float frequencyEnd = 0.0f;
    float sweepTime = 0.1f;
    /// Seconds from the sound's start to the voice's (first) start.
    float start = 0.0f;
    /// Seconds from one start of the voice to the next, until the sound ends;
    /// 0 plays it once.
    float repeat = 0.0f;
    /// Semitones from `frequency` (and `frequencyEnd`) of each start in turn,
    /// from the first again after the last; empty plays `frequency` every time.
    std::vector<float> notes;
    /// Peak amplitude, 0..1.
    float gain = 0.5f;
    Envelope envelope;

    static void Describe(FieldList<SynthVoice>& f);
};

class SoundRecipe final : public Component {
public:
    static constexpr std::string_view TypeName = "SoundRecipe";
    /// The longest sound a recipe may describe, in seconds (a music loop's length).
    static constexpr float MaxDuration = 20.0f;
    /// The widest step of a note sequence, in semitones either way.
    static constexpr float MaxNoteStep = 48.0f;

    /// Seconds of sound; voices are cut there.
    float duration = 0.2f;
    /// Scale of the summed voices, 0..1.
    float gain = 0.8f;
    /// Cut-off of a one-pole low-pass filter in Hz; 0 leaves the sound unfiltered.
    float lowPass = 0.0f;
    /// A loop (music): what sounds past the end is heard from the start, and
    /// the end is not faded, so playing it over and over leaves no seam.
    bool loop = false;
    std::vector<SynthVoice> voices;

    static void Describe(FieldList<SoundRecipe>& f);
};

}  // namespace Engine
