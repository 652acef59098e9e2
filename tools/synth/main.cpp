// sinkhole-synth: renders the sound recipes of a content folder into WAV
// files, as the build does for every recipe of content/sounds.
//
//   sinkhole-synth CONTENT-DIR OUT-FOLDER RECIPE...
//
// Each RECIPE names a template whose root carries a SoundRecipe; the sound is
// written to OUT-FOLDER/<name without its "Sound" ending>.wav. A recipe that
// does not load (a bad field, say) is named with the reason on stderr and the
// program ends with exit code 1.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/RegisterMediaComponents.h"
#include "platform/media/synth/SoundRecipe.h"
#include "platform/media/synth/SynthRenderer.h"
#include "platform/media/synth/WavFile.h"

namespace {

/// "ButtonSound" -> "Button": the sound's file is named after what it is for.
std::string SoundName(const std::string& recipe) {
    constexpr std::string_view suffix = "Sound";
    if (recipe.size() > suffix.size() && recipe.ends_with(suffix)) return recipe.substr(0, recipe.size() - suffix.size());
    return recipe;
}

bool Render(Engine::ContentLibrary& library, const std::string& name, const std::filesystem::path& outFolder) {
    Engine::Result<Engine::TemplateRef> loaded = library.Get(name);
    if (!loaded) {
        std::fprintf(stderr, "sinkhole-synth: %s\n", loaded.ErrorText().c_str());
        return false;
    }
    const Engine::SceneObject* root = loaded.Value()->Root();
    const auto* recipe = root ? root->GetComponent<Engine::SoundRecipe>() : nullptr;
    if (!recipe) {
        std::fprintf(stderr, "sinkhole-synth: the template %s has no SoundRecipe at its root\n", name.c_str());
        return false;
    }
    const auto samples = Engine::RenderRecipe(*recipe, Engine::AudioDevice::Frequency);
    const std::filesystem::path file = outFolder / (SoundName(name) + ".wav");
    if (Engine::Result<void> written = Engine::WriteWav(file, samples, Engine::AudioDevice::Frequency); !written) {
        std::fprintf(stderr, "sinkhole-synth: %s\n", written.ErrorText().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sinkhole-synth CONTENT-DIR OUT-FOLDER RECIPE...\n");
        return 2;
    }
    Engine::RegisterMediaComponents();
    Engine::EngineContext context;
    Engine::ActiveContext active(context);
    Engine::ContentLibrary library(argv[1]);
    const std::filesystem::path outFolder = argv[2];
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error) {
        std::fprintf(stderr, "sinkhole-synth: the folder %s was not made: %s\n", argv[2], error.message().c_str());
        return 1;
    }
    bool ok = true;
    for (int i = 3; i < argc; ++i) ok = Render(library, argv[i], outFolder) && ok;
    return ok ? 0 : 1;
}
