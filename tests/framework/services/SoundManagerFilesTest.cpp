/*
 * Checks how sound files on disk are matched to sounds and music by name, and what happens when
 * some are missing, extra, doubled or broken. The fixture builds a temporary streaming-assets
 * folder and provides it to the context in place of the shipped one. A test first fills the folder
 * with Put, and only then creates a manager or lists the files directly through SoundFiles.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/services/SoundFiles.h"
#include "platform/media/StreamingAssets.h"
#include "tests/framework/services/SoundFixture.h"

using namespace Engine;
using Quorvel::Standard::MusicType;
using Quorvel::Standard::SoundFiles;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;

namespace {

/// A streaming-assets folder of the context's own, its "Sounds" holding copies
/// of some of the shipped sounds under the names a test gives.
class SoundFolder : public Testing::SoundFixture {
protected:
    // The process id and a counter keep the folders apart, both between test processes running at
    // once and between tests of one process.
    SoundFolder() {
        static int serial = 0;
        own.folder = std::filesystem::temp_directory_path() /
                     ("sinkhole-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(own.folder / "Sounds");
    }
    // Runs before the members and the base fixture's context are destroyed, so the folder is gone
    // while they still exist.
    ~SoundFolder() override { std::filesystem::remove_all(own.folder); }

    /// Copies the shipped sound `shipped` into the folder as `name`.
    void Put(const std::string& shipped, const std::string& name) {
        // copy_file throws if the target exists, so a test can use a name once.
        std::filesystem::copy_file(shippedFolder / shipped, own.folder / "Sounds" / name);
    }

    // Must stay declared above provided: members are initialised in order, and this has to look up
    // the shipped folder before the test's own takes its place.
    const std::filesystem::path shippedFolder = StreamingAssets::Folder() / "Sounds";
    StreamingAssetsFolder own;
    // Declared after own, so that own is built before it and outlives it.
    ProvidedService<StreamingAssetsFolder> provided{context, own};
};

}  // namespace

// The name decides, not the content: Wall's data lies in the folder twice, yet Wall has no clip.
// With Ring alone present, five of the six sounds and both pieces of music are reported missing.
TEST_F(SoundFolder, FewerFilesLoadWhatThereIsAndTheRestPlayNothing) {
    Put("Ring.wav", "Ring.wav");
    Put("Wall.wav", "Ring.wav.meta");
    Put("Wall.wav", "Extra.wav");
    SoundManager& manager = ReadyManager();
    EXPECT_NE(manager.FileId(SoundType::Ring), NoClip);
    EXPECT_EQ(manager.FileId(SoundType::Wall), NoClip);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no file of the sound"), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no file of the music"), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Extra.wav names no sound"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, ".meta"), 0) << "authoring files are skipped quietly";

    // A sound without a clip leaves the one-shot id invalid; the Ring that follows shows that
    // playing itself works.
    SoundManager::PlayOneShot(SoundType::Button);
    EXPECT_FALSE(manager.OneShotSoundId().Valid());
    SoundManager::PlayOneShot(SoundType::Ring);
    EXPECT_EQ(LatestOneShot(manager), manager.FileId(SoundType::Ring));
}

TEST_F(SoundFolder, EachFileGoesToTheSoundItNamesWhateverTheListingOrder) {
    // Listed out of SoundType order and among the music, with a second Flap that sorts later.
    for (const char* name : {"Wall.wav", "TitleMusic.wav", "Button.wav", "TickTock.wav", "Slide.wav", "PlayMusic.wav",
                             "Ring.wav", "Flap.wav"})
        Put(name, name);
    // Counts as Flap despite its ending and its content. It sorts after Flap.wav, which keeps the
    // place, and is reported as a problem.
    Put("Ring.wav", "Flap.wav2");
    const SoundFiles files = SoundFiles::In(own.folder / "Sounds");
    EXPECT_EQ(files.paths[static_cast<std::size_t>(SoundType::Button)].filename(), "Button.wav");
    EXPECT_EQ(files.paths[static_cast<std::size_t>(SoundType::Flap)].filename(), "Flap.wav");
    EXPECT_EQ(files.paths[static_cast<std::size_t>(SoundType::Wall)].filename(), "Wall.wav");
    EXPECT_EQ(files.music[static_cast<std::size_t>(MusicType::Title)].filename(), "TitleMusic.wav");
    EXPECT_EQ(files.music[static_cast<std::size_t>(MusicType::Play)].filename(), "PlayMusic.wav");
    // An assertion and not an expectation, because the next line indexes the list.
    ASSERT_EQ(files.problems.size(), 1u);
    EXPECT_NE(files.problems[0].find("second file of Flap"), std::string::npos) << files.problems[0];
}

TEST_F(SoundFolder, AFileThatDoesNotDecodeIsSaidAndPlaysNothing) {
    Put("Ring.wav", "Ring.wav");
    // Ten bytes do not even hold the 12-byte RIFF header. The name still matches, so the file is
    // found and fails only when it is decoded, which has to happen after this cut.
    std::filesystem::resize_file(own.folder / "Sounds" / "Ring.wav", 10);
    SoundManager& manager = ReadyManager();
    EXPECT_EQ(manager.FileId(SoundType::Ring), NoClip);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Ring plays nothing"), 1);
}
