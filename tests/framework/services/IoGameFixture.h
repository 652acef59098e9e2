#pragma once
// A running scene with a store, scripted random draws, the painted flags and
// a folder of text resources of the test's own, for the identity service.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/services/IoGameManager.h"
#include "framework/services/art/FlagArt.h"
#include "platform/files/Files.h"
#include "platform/files/PackedText.h"
#include "tests/common/ScriptedRandom.h"
#include "tests/framework/services/ServicesFixture.h"

namespace Testing {

class IoGameFixture : public ServicesFixture {
protected:
    IoGameFixture() { Quorvel::Standard::FlagArt::Register(context); }
    ~IoGameFixture() override { std::filesystem::remove_all(folder.folder); }

    /// Writes the text resource `name`.
    void WriteResource(std::string_view name, std::string_view text) {
        std::filesystem::create_directories(folder.folder);
        EXPECT_TRUE(Engine::Files::WriteText(folder.folder / (std::string(name) + ".txt"), text).Ok());
    }

    /// The manager from the shipped template, reading this fixture's resources.
    Quorvel::Standard::IoGameManager& PlaceManager() {
        return *Place("IoGameManager").GetComponent<Quorvel::Standard::IoGameManager>();
    }

    ScriptedRandom random;
    Engine::ProvidedService<Engine::RandomSource> provideRandom{context, random};
    Engine::PackedTextFolder folder{std::filesystem::temp_directory_path() /
                                    ("sinkhole-texts-" + std::to_string(::getpid()) + "-" + std::to_string(Serial()))};
    Engine::ProvidedService<Engine::PackedTextFolder> provideFolder{context, folder};

private:
    static int Serial() {
        static int serial = 0;
        return ++serial;
    }
};

}  // namespace Testing
