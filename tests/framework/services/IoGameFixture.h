#pragma once
// A running scene with a store, scripted random draws, the painted flags and
// a folder of text resources of the test's own, for the identity service.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/services/IoGameManager.h"
#include "framework/services/art/FlagArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/TextResources.h"
#include "platform/files/Files.h"
#include "tests/common/ScriptedRandom.h"
#include "tests/framework/services/ServicesFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace Testing {

class IoGameFixture : public ServicesFixture {
protected:
    IoGameFixture() { Quorvel::Standard::FlagArt::Register(context); }

    /// Writes the text resource `name`.
    void WriteResource(std::string_view name, std::string_view text) {
        const std::filesystem::path folder = texts.Root() / Engine::TextResources::Folder;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::Files::WriteText(folder / (std::string(name) + ".txt"), text).Ok());
    }

    /// The manager from the shipped template, reading this fixture's resources.
    Quorvel::Standard::IoGameManager& PlaceManager() {
        return *Place("IoGameManager").GetComponent<Quorvel::Standard::IoGameManager>();
    }

    ScriptedRandom random;
    Engine::ProvidedService<Engine::RandomSource> provideRandom{context, random};
    // Content of the test's own, holding only its text resources.
    Engine::TempFolder textFolder;
    Engine::ContentLibrary texts{textFolder.Path()};
    Engine::ProvidedService<Engine::ContentLibrary> provideTexts{context, texts};
};

}  // namespace Testing
