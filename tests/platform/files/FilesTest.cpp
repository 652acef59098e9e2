/*
 * Exercises the Files functions on real files, with a new temporary folder for each test. It
 * covers reading back what was written, replacing a file, listing, creating and deleting folders,
 * and the error texts or log lines that failures leave. Results are checked with Ok() before their
 * value or error text is used in most places, so that a failure prints its reason.
 */
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Reduces paths to their last part, so that listings can be compared without the temporary
// folder's changing name. The order is kept, which the sorting test relies on.
std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const fs::path& path : paths) names.push_back(path.filename().string());
    return names;
}

struct ContentCase {
    const char* name;
    std::string content;
};

class FilesRoundTrip : public ::testing::TestWithParam<ContentCase> {};

// Fills the text with a pattern that runs through all 256 byte values, as 7 and 256 share no
// factor. Index 36 gives 252, and index 37 gives 259, which is stored as 3. Lost or shifted bytes
// in a large file show up in the comparison.
std::string Large() {
    std::string large(200'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
    return large;
}

TEST_P(FilesRoundTrip, TextAndBytesReadBackAsWritten) {
    TempFolder folder;
    const std::string& content = GetParam().content;
    const fs::path textFile = folder / "file.txt";
    ASSERT_TRUE(Files::WriteText(textFile, content).Ok());
    Result<std::string> text = Files::ReadText(textFile);
    ASSERT_TRUE(text.Ok()) << text.ErrorText();
    EXPECT_EQ(text.Value(), content);

    // The conversion to unsigned bytes wraps, so a char of value -1 becomes 255 and the bit
    // pattern is kept.
    const std::vector<std::uint8_t> bytes(content.begin(), content.end());
    const fs::path bytesFile = folder / "file.bin";
    ASSERT_TRUE(Files::WriteBytes(bytesFile, bytes).Ok());
    Result<std::vector<std::uint8_t>> read = Files::ReadBytes(bytesFile);
    ASSERT_TRUE(read.Ok()) << read.ErrorText();
    EXPECT_EQ(read.Value(), bytes);
}

// The length 7 is given for the text with a zero byte in front, because without it the string
// would end at that byte and be empty.
INSTANTIATE_TEST_SUITE_P(Contents, FilesRoundTrip,
                         ::testing::Values(ContentCase{"Empty", ""}, ContentCase{"LineEndings", "line\r\nnext\n"},
                                           ContentCase{"ZeroAndHighBytes", std::string("\0\xff\x01zero", 7)},
                                           ContentCase{"TwoHundredThousandBytes", Large()}),
                         Testing::CaseName());

TEST(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path file = folder / "save.json";
    ASSERT_TRUE(Files::WriteText(file, "a much longer first version").Ok());
    // The second text is shorter than the first, so remains of the old content would show in the
    // next check.
    ASSERT_TRUE(Files::WriteText(file, "short").Ok());

    EXPECT_EQ(Files::ReadText(file).Value(), "short");
    // A temporary file left behind would appear here as a second entry.
    EXPECT_EQ(Names(Files::ListFolder(folder.Path())), std::vector<std::string>{"save.json"});
}

TEST(FilesTest, FailuresNameThePathAndTheReason) {
    TempFolder folder;
    ASSERT_TRUE(Files::CreateFolders(folder / "sub").Ok());
    const fs::path missing = folder / "missing.txt";
    const fs::path inMissingFolder = folder / "nowhere" / "file.txt";

    Result<std::string> readMissing = Files::ReadText(missing);
    ASSERT_FALSE(readMissing.Ok());
    EXPECT_NE(readMissing.ErrorText().find(missing.string()), std::string::npos) << readMissing.ErrorText();
    EXPECT_NE(readMissing.ErrorText().find("No such file"), std::string::npos) << readMissing.ErrorText();

    // On Linux a folder can be opened for reading and fails only when it is read, so this reaches
    // a different failure from the missing file above.
    Result<std::vector<std::uint8_t>> readFolder = Files::ReadBytes(folder / "sub");
    ASSERT_FALSE(readFolder.Ok());
    EXPECT_NE(readFolder.ErrorText().find("directory"), std::string::npos) << readFolder.ErrorText();

    Result<void> write = Files::WriteText(inMissingFolder, "text");
    ASSERT_FALSE(write.Ok());
    EXPECT_NE(write.ErrorText().find(inMissingFolder.string()), std::string::npos) << write.ErrorText();
    // A failed write must not have created the missing parent folder on the way.
    EXPECT_FALSE(Files::Exists(folder / "nowhere"));
}

TEST(FilesTest, ListFolderIsSortedByName) {
    TempFolder folder;
    for (const char* name : {"b.txt", "a.txt", "C", "a"}) ASSERT_TRUE(Files::WriteText(folder / name, name).Ok());
    ASSERT_TRUE(Files::CreateFolders(folder / "sub").Ok());

    const std::vector<fs::path> entries = Files::ListFolder(folder.Path());
    // The order goes by character code and not by alphabet: "C" is 67 and comes before "a", which
    // is 97. "a" precedes "a.txt" because it is its beginning, and the folder "sub" is sorted
    // among the files.
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"C", "a", "a.txt", "b.txt", "sub"}));
    // The entries carry the path of the listed folder, not just the names.
    EXPECT_EQ(entries.front(), folder / "C");
}

TEST(FilesTest, ListFolderOfMissingFolderIsEmptyAndOfFileIsLogged) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteText(folder / "file", "x").Ok());
    LogCapture log;

    EXPECT_TRUE(Files::ListFolder(folder / "missing").empty());
    // This must be checked before the next listing, which does log a warning.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_TRUE(Files::ListFolder(folder / "file").empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, (folder / "file").string()), 1);
}

TEST(FilesTest, CreateFoldersMakesParentsAndAcceptsExistingFolder) {
    TempFolder folder;
    const fs::path nested = folder / "a" / "b" / "c";
    ASSERT_TRUE(Files::CreateFolders(nested).Ok());
    EXPECT_TRUE(Files::IsFolder(nested));
    // Creating a folder that is already there counts as success, so callers need not check first.
    EXPECT_TRUE(Files::CreateFolders(nested).Ok());

    ASSERT_TRUE(Files::WriteText(folder / "file", "x").Ok());
    // A file stands where a parent folder is needed, so the path cannot be created.
    Result<void> underFile = Files::CreateFolders(folder / "file" / "sub");
    ASSERT_FALSE(underFile.Ok());
    EXPECT_NE(underFile.ErrorText().find((folder / "file" / "sub").string()), std::string::npos)
        << underFile.ErrorText();
}

TEST(FilesTest, DeleteRemovesFilesAndFoldersAndAcceptsMissingPath) {
    TempFolder folder;
    ASSERT_TRUE(Files::CreateFolders(folder / "tree" / "inner").Ok());
    ASSERT_TRUE(Files::WriteText(folder / "tree" / "inner" / "file", "x").Ok());
    ASSERT_TRUE(Files::WriteText(folder / "single", "x").Ok());

    EXPECT_TRUE(Files::Delete(folder / "tree").Ok());
    EXPECT_TRUE(Files::Delete(folder / "single").Ok());
    // A path that is not there is already in the wanted state, and deleting it succeeds.
    EXPECT_TRUE(Files::Delete(folder / "never-existed").Ok());
    EXPECT_TRUE(Files::ListFolder(folder.Path()).empty());
}

TEST(FilesTest, ExistsAndIsFolderTellFilesFromFolders) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteText(folder / "file", "x").Ok());

    EXPECT_TRUE(Files::Exists(folder / "file"));
    EXPECT_FALSE(Files::IsFolder(folder / "file"));
    EXPECT_TRUE(Files::Exists(folder.Path()));
    EXPECT_TRUE(Files::IsFolder(folder.Path()));
    EXPECT_FALSE(Files::Exists(folder / "missing"));
    EXPECT_FALSE(Files::IsFolder(folder / "missing"));
}

}  // namespace
}  // namespace Engine
