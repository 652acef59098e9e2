/*
 * Checks sound recipes from JSON to samples: loading and rejecting them, the envelope's level over
 * time, and the rendered result. Loading tests go through a content library, so a bad field comes
 * back as the error of the load. Rendering tests build a recipe in code or take a shipped one,
 * then judge pitch by counting zero crossings and loudness by the peak. The media components are
 * registered and a context is active before a template is loaded.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/media/RegisterMediaComponents.h"
#include "platform/media/synth/SoundRecipe.h"
#include "platform/media/synth/SynthRenderer.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

/// A content folder of one recipe template, written from the recipe's JSON.
class RecipeFolder : public ::testing::Test {
protected:
    RecipeFolder() {
        RegisterMediaComponents();
        // The process id keeps apart test processes that run at the same time, and the counter
        // keeps apart the fixtures of one process.
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("sinkhole-recipe-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
    }
    ~RecipeFolder() override { std::filesystem::remove_all(folder); }

    // The fields are pasted in after the component's type and a comma, so recipeJson needs at
    // least one member and no comma at either end. The file is written by a temporary stream,
    // which closes at the end of its statement, before the library opens the folder. The library
    // is kept in a member, so it is still there while the test uses the template.
    Result<TemplateRef> LoadRecipe(const std::string& recipeJson) {
        std::ofstream(folder / "TestSound.json")
            << R"({ "name": "TestSound", "components": [ { "type": "SoundRecipe", )" << recipeJson << " } ] }";
        library = std::make_unique<ContentLibrary>(folder);
        return library->Get("TestSound");
    }

    EngineContext context;
    // Members are destroyed in reverse order, so the library goes first, then this, and the
    // context they were used with goes last.
    ActiveContext active{context};
    std::filesystem::path folder;
    std::unique_ptr<ContentLibrary> library;
};

// Valid on its own, so a case that uses it fails because of the field under test.
constexpr const char* GoodVoice = R"({ "wave": "Sine", "frequency": 440 })";

struct BadRecipeCase {
    const char* name;
    std::string json;
    const char* field;  // what the error must name
};
class BadRecipe : public RecipeFolder, public ::testing::WithParamInterface<BadRecipeCase> {};

/// Zero crossings upwards per second among `samples` [from, to).
double CrossingsPerSecond(const std::vector<float>& samples, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    // Starting one past `from` keeps the look back at the previous sample inside the range.
    for (std::size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
    // A simple wave crosses upwards once per cycle: 25 crossings in 800 samples at 8000 Hz give 25
    // * 8000 / 800 = 250. Silence gives 0, as it has no negative sample to rise from. The range
    // must not be empty, since its length is the divisor.
    return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}

}  // namespace

TEST_P(BadRecipe, FailsToLoadNamingTheField) {
    const BadRecipeCase& c = GetParam();
    const Result<TemplateRef> loaded = LoadRecipe(c.json);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(c.field), std::string::npos) << loaded.ErrorText();
}

// Each case breaks one rule and keeps the rest valid. Fields inside a voice are expected by path
// with indexes from zero: in SustainAboveOne the first voice is good and the second has the
// sustain of 1.5, hence voices[1]. The joined strings start from a std::string because two plain
// literals held by pointer cannot be added.
INSTANTIATE_TEST_SUITE_P(
    SoundRecipe, BadRecipe,
    ::testing::Values(
        BadRecipeCase{"NoDuration", std::string(R"("voices": [)") + GoodVoice + "]", "duration"},
        BadRecipeCase{"NoVoices", R"("duration": 0.2, "voices": [])", "voices"},
        BadRecipeCase{"UnknownWave", R"("duration": 0.2, "voices": [{ "wave": "Saw", "frequency": 440 }])", "voices[0].wave"},
        BadRecipeCase{"WaveMissing", R"("duration": 0.2, "voices": [{ "frequency": 440 }])", "wave"},
        BadRecipeCase{"DurationPastTheLongest", std::string(R"("duration": 20.01, "voices": [)") + GoodVoice + "]", "duration"},
        BadRecipeCase{"SustainAboveOne",
                      std::string(R"("duration": 0.2, "voices": [)") + GoodVoice +
                          R"(, { "wave": "Noise", "envelope": { "sustain": 1.5 } }])",
                      "voices[1].envelope.sustain"},
        BadRecipeCase{"SweepBelowHearing",
                      R"("duration": 0.2, "voices": [{ "wave": "Sine", "frequency": 440, "frequencyEnd": 10 }])",
                      "frequencyEnd"},
        BadRecipeCase{"RepeatTooOften",
                      R"("duration": 0.2, "voices": [{ "wave": "Sine", "frequency": 440, "repeat": 0.001 }])",
                      "voices[0].repeat"},
        BadRecipeCase{"NoteOutOfReach",
                      R"("duration": 0.2, "voices": [{ "wave": "Sine", "frequency": 440, "notes": [0, 3, 60] }])",
                      "voices[0].notes"},
        BadRecipeCase{"UnknownField", std::string(R"("duration": 0.2, "volume": 1, "voices": [)") + GoodVoice + "]",
                      "volume"}),
    Testing::CaseName());

TEST_F(RecipeFolder, AGoodRecipeLoadsEveryFieldItGives) {
    const Result<TemplateRef> loaded = LoadRecipe(
        R"("duration": 0.3, "gain": 0.6, "lowPass": 2000, "voices": [{ "wave": "Square", "frequency": 300,
           "frequencyEnd": 150, "sweepTime": 0.2, "start": 0.05, "gain": 0.4,
           "envelope": { "attack": 0.01, "decay": 0.02, "sustain": 0.3, "hold": 0.1, "release": 0.04 } }])");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const auto* recipe = loaded.Value()->Root()->GetComponent<SoundRecipe>();
    ASSERT_NE(recipe, nullptr);
    EXPECT_FLOAT_EQ(recipe->lowPass, 2000.0f);
    ASSERT_EQ(recipe->voices.size(), 1u);
    const SynthVoice& voice = recipe->voices[0];
    EXPECT_EQ(voice.wave, Waveform::Square);
    EXPECT_FLOAT_EQ(voice.frequencyEnd, 150.0f);
    EXPECT_FLOAT_EQ(voice.start, 0.05f);
    EXPECT_FLOAT_EQ(voice.envelope.hold, 0.1f);
    EXPECT_FLOAT_EQ(voice.envelope.release, 0.04f);
}

TEST(Envelope, RisesDecaysHoldsAndReleasesAtItsBoundaries) {
    // In order: attack, decay, sustain, hold, release. The stages therefore end at 0.1, 0.3, 0.6
    // and 1.0 s. At 0.2 s the decay is half way from 1 to 0.5, giving 0.75; at 0.8 s the release
    // is half way from 0.5 to 0, giving 0.25.
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.3f, 0.4f};
    struct Point {
        float t;
        float level;
    };
    for (const Point p : {Point{-0.01f, 0.0f}, Point{0.0f, 0.0f}, Point{0.05f, 0.5f}, Point{0.1f, 1.0f},
                          Point{0.2f, 0.75f}, Point{0.3f, 0.5f}, Point{0.45f, 0.5f}, Point{0.6f, 0.5f},
                          Point{0.8f, 0.25f}, Point{1.0f, 0.0f}, Point{1.5f, 0.0f}})
        EXPECT_NEAR(envelope.Level(p.t), p.level, 1e-5f) << "at " << p.t << " s";
    // The sum of the four times, 0.1 + 0.2 + 0.3 + 0.4; the sustain is a level and adds nothing.
    EXPECT_FLOAT_EQ(envelope.Length(), 1.0f);
}

TEST(SynthRenderer, AVoiceStartsLateSweepsToItsEndPitchAndTheGainScalesIt) {
    SoundRecipe recipe;
    recipe.duration = 1.0f;
    recipe.gain = 0.5f;
    SynthVoice voice;
    voice.frequency = 1000.0f;
    voice.frequencyEnd = 250.0f;
    voice.sweepTime = 0.3f;
    voice.start = 0.1f;
    voice.gain = 1.0f;
    voice.envelope = Envelope{0.001f, 0.0f, 1.0f, 1.0f, 0.001f};
    recipe.voices.push_back(voice);
    constexpr int rate = 8000;
    const std::vector<float> samples = RenderRecipe(recipe, rate);
    // The recipe's duration sets the length, not the voice: the envelope would run to about 1.1 s,
    // but 1.0 s at 8000 Hz is what comes out.
    ASSERT_EQ(samples.size(), 8000u);

    const auto peak = [&](std::size_t from, std::size_t to) {
        float found = 0.0f;
        for (std::size_t i = from; i < to; ++i) found = std::max(found, std::abs(samples[i]));
        return found;
    };
    EXPECT_EQ(peak(0, 800), 0.0f) << "silent before its start";
    // The two gains multiply, 0.5 * 1.0, and the envelope holds at 1, so the sine peaks at 0.5.
    EXPECT_NEAR(peak(800, 7900), 0.5f, 0.01f);
    // The pitch is already falling, so the window is kept to 76 samples. One crossing more or less
    // there shifts the result by 8000 / 76, about 105 Hz, which is why the tolerance is so wide.
    EXPECT_NEAR(CrossingsPerSecond(samples, 804, 880, rate), 1000.0, 120.0) << "its start pitch";
    // The sweep is over by 0.1 + 0.3 = 0.4 s, sample 3200, so this window holds the end pitch
    // alone, and being long it allows a tight tolerance.
    EXPECT_NEAR(CrossingsPerSecond(samples, 4000, 7600, rate), 250.0, 5.0) << "its end pitch, held";
}

TEST(SynthRenderer, EveryShippedSoundIsAudibleAndWithinFullScale) {
    RegisterMediaComponents();
    EngineContext context;
    ActiveContext active(context);
    ContentLibrary library(SINKHOLE_CONTENT_DIR);
    int recipes = 0;
    for (const std::string& name : library.Names()) {
        if (!name.ends_with("Sound")) continue;
        const Result<TemplateRef> loaded = library.Get(name);
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        const auto* recipe = loaded.Value()->Root()->GetComponent<SoundRecipe>();
        // A name ending in "Sound" does not promise a recipe, so templates without one are passed
        // over and not counted.
        if (!recipe) continue;
        ++recipes;
        const std::vector<float> samples = RenderRecipe(*recipe, 44100);
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LT(peak, 1.0f) << name << " clips";
        EXPECT_LE(samples.size(), 44100u * 2) << name << " is a short sound";
    }
    // An exact count keeps the loop from passing with nothing checked; it has to change whenever a
    // recipe with such a name is added or removed.
    EXPECT_EQ(recipes, 6);
}

TEST(SynthRenderer, EveryShippedMusicIsALongLoopWithinFullScaleThatJoinsWithoutASeam) {
    RegisterMediaComponents();
    EngineContext context;
    ActiveContext active(context);
    ContentLibrary library(SINKHOLE_CONTENT_DIR);
    int loops = 0;
    for (const std::string& name : library.Names()) {
        if (!name.ends_with("Music")) continue;
        const Result<TemplateRef> loaded = library.Get(name);
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        const auto* recipe = loaded.Value()->Root()->GetComponent<SoundRecipe>();
        // Stricter than for the sounds: a template with this ending must hold a recipe.
        ASSERT_NE(recipe, nullptr) << name;
        ++loops;
        EXPECT_TRUE(recipe->loop) << name;
        const std::vector<float> samples = RenderRecipe(*recipe, 44100);
        EXPECT_GE(samples.size(), 44100u * 6) << name << " is long enough not to weary";
        float peak = 0.0f;
        float largestStep = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            if (i > 0) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LT(peak, 1.0f) << name << " clips";
        // The last sample is followed by the first when the loop repeats, so that step is measured
        // against the largest one inside the loop; a bigger one would be heard as a click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << name << " steps where it repeats";
    }
    EXPECT_EQ(loops, 2);
}

TEST(SynthRenderer, ARepeatingVoiceStrikesAgainAtItsIntervalSteppingThroughItsNotes) {
    SoundRecipe recipe;
    recipe.duration = 1.2f;
    recipe.gain = 1.0f;
    SynthVoice voice;
    voice.frequency = 400.0f;
    voice.start = 0.1f;
    voice.repeat = 0.4f;
    // Offsets in semitones from the voice's frequency, taken in turn and started over when they
    // run out: 12 doubles 400 Hz to 800 Hz, and the third strike is back at 400 Hz.
    voice.notes = {0.0f, 12.0f};  // then an octave up, then back
    voice.gain = 1.0f;
    voice.envelope = Envelope{0.001f, 0.0f, 1.0f, 0.2f, 0.001f};
    recipe.voices.push_back(voice);
    constexpr int rate = 8000;
    const std::vector<float> samples = RenderRecipe(recipe, rate);
    struct Strike {
        std::size_t from;
        double hz;
    };
    // Strikes fall at 0.1, 0.5 and 0.9 s, which at 8000 Hz are samples 800, 4000 and 7200. Each
    // sounds for about 1600 samples, so a window ending 1500 after the strike stays inside it.
    for (const Strike strike : {Strike{800, 400.0}, Strike{4000, 800.0}, Strike{7200, 400.0}})
        EXPECT_NEAR(CrossingsPerSecond(samples, strike.from + 10, strike.from + 1500, rate), strike.hz, 12.0) << strike.from;
    // The first two strikes have ended by about samples 2416 and 5616, and the next begin at 4000
    // and 7200, so both windows lie in the silence between.
    for (const std::size_t gap : {std::size_t{2600}, std::size_t{5800}})
        EXPECT_EQ(CrossingsPerSecond(samples, gap, gap + 1000, rate), 0.0) << "silent between strikes, at " << gap;
}

TEST(SynthRenderer, ALoopWrapsWhatSoundsPastItsEndToItsStartAndJoinsWithoutASeam) {
    SoundRecipe recipe;
    recipe.duration = 1.0f;
    recipe.gain = 1.0f;
    recipe.lowPass = 2000.0f;
    recipe.loop = true;
    SynthVoice voice;
    voice.wave = Waveform::Triangle;
    voice.frequency = 200.0f;
    voice.start = 0.9f;  // rings on for 0.3 s: past the end
    voice.gain = 0.8f;
    voice.envelope = Envelope{0.002f, 0.0f, 1.0f, 0.3f, 0.002f};
    recipe.voices.push_back(voice);
    constexpr int rate = 8000;
    const std::vector<float> samples = RenderRecipe(recipe, rate);
    // The voice runs from 0.9 s to about 1.204 s, so some 0.204 s, or 1632 samples, wrap round to
    // the start. This window lies inside that tail; the next one begins after it and ends before
    // the voice starts at sample 7200.
    EXPECT_NEAR(CrossingsPerSecond(samples, 0, 1500, rate), 200.0, 12.0) << "the tail is heard at the start";
    EXPECT_EQ(CrossingsPerSecond(samples, 2000, 7000, rate), 0.0) << "and only there";
    // Played over and over, the end runs into the start as the waveform
    // does anywhere else: no fade, no step.
    float largestStep = 0.0f;
    // Begins 100 samples after the voice starts, past its 16-sample attack, so the steps measured
    // are those of the steady wave.
    for (std::size_t i = 7300; i < samples.size(); ++i) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_GT(std::abs(samples.back()), 0.0f) << "the end is not faded out";
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.05f);
}
