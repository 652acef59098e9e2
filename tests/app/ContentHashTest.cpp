// The content hash changes with any file's bytes or name, and only with them.

#include "app/ContentHash.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace App {
namespace {

TEST(ContentHash, ChangesWithAFilesBytesOrName) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sinkhole-content-hash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "stages");
    std::ofstream(folder / "stages" / "a.json") << "{\"runners\": 5}";
    std::ofstream(folder / "b.txt") << "b";
    const auto hash = [&] {
        auto result = ContentHash(folder);
        EXPECT_TRUE(result) << result.ErrorText();
        // On an error the expectation above has already failed the test; the 0 merely lets the
        // lambda return a number.
        return result ? result.Value() : 0;
    };
    const std::uint64_t first = hash();
    EXPECT_EQ(hash(), first);
    // 5 becomes 6, so the file keeps its length and just its bytes differ.
    std::ofstream(folder / "stages" / "a.json") << "{\"runners\": 6}";
    const std::uint64_t edited = hash();
    EXPECT_NE(edited, first);
    std::filesystem::rename(folder / "b.txt", folder / "c.txt");
    EXPECT_NE(hash(), edited);
    std::filesystem::rename(folder / "c.txt", folder / "b.txt");
    // Name and bytes are again those hashed for edited, so the rename and back must leave no trace
    // in the hash.
    EXPECT_EQ(hash(), edited);
    std::filesystem::remove_all(folder);
    // A missing folder has to be an error, not the hash of an empty one.
    EXPECT_FALSE(ContentHash(folder));
}

}  // namespace
}  // namespace App
