/*
 * Checks how named text files are found in the Data folder of a content library and what happens
 * when they cannot be had. NameProblem judges the name alone, Find gives the path, Read returns
 * the text or the reason for its absence, and Load reduces that to an optional. The Load tests
 * also watch the log, because an absent text stays silent while a refused name or broken text is
 * logged. TextResources takes no library as an argument, so the fixture makes one reachable
 * through the active context.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/content/TextResources.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;

namespace {

struct NameCase {
    std::string name;
    // A std::string and not a literal, as one case builds its 65 characters at run time.
    std::string resource;
    bool plain;
};

class TextResourceName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TextResourceName, OnlyPlainNamesAreResourceNames) {
    const NameCase& c = GetParam();
    // An empty problem text means that the name is accepted. Otherwise it holds the reason, which
    // is printed if the test fails.
    EXPECT_EQ(TextResources::NameProblem(c.resource).empty(), c.plain) << TextResources::NameProblem(c.resource);
}

INSTANTIATE_TEST_SUITE_P(Names, TextResourceName,
                         ::testing::Values(NameCase{"Plain", "country_names_high", true},
                                           NameCase{"WithHyphenAndDigits", "list-2", true},
                                           NameCase{"Empty", "", false},
                                           NameCase{"ParentFolder", "../secrets", false},
                                           NameCase{"Subfolder", "a/b", false},
                                           NameCase{"AbsolutePath", "/etc/passwd", false},
                                           NameCase{"Extension", "names.txt", false},
                                           NameCase{"Space", "a b", false},
                                           NameCase{"TooLong", std::string(65, 'a'), false}),
                         Testing::CaseName{});

// A content folder of the test's own, the active context's content library.
class TextResourcesLoad : public ::testing::Test {
protected:
    // `below` is relative to the content root. Missing parent folders are made first, so a test
    // can write to Data or to a folder inside it directly.
    void Write(const std::filesystem::path& below, std::string_view text) {
        const std::filesystem::path file = content / below;
        ASSERT_TRUE(Files::CreateFolders(file.parent_path()).Ok());
        ASSERT_TRUE(Files::WriteText(file, text).Ok());
    }

    // The order of these members matters: the library needs the folder's path, and the provided
    // service needs both the context and the library. Destruction runs backwards, so the context
    // stops being active and the service is withdrawn before the library and the folder go.
    TempFolder content;
    ContentLibrary library{content.Path()};
    EngineContext context;
    ProvidedService<ContentLibrary> provide{context, library};
    ActiveContext active{context};
    LogCapture log;
};

TEST_F(TextResourcesLoad, ReadsTheNamedTextOfTheDataFolderAsItIs) {
    // The carriage return must survive, so the text may not pass through any translation of line
    // ends.
    Write("Data/names.txt", "Ann\r\nBen\n");
    Write("Data/names.json", "{}");
    Write("Data/ordered.tsv", "tabs");
    Write("Data/ordered.txt", "text");
    EXPECT_EQ(TextResources::Load("names"), std::optional<std::string>("Ann\r\nBen\n"));
    // Both files share the stem 'ordered', and .tsv sorts before .txt. For 'names' above, the
    // .json file is passed over although it sorts first.
    EXPECT_EQ(TextResources::Load("ordered"), std::optional<std::string>("tabs")) << "the first file in name order";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextResourcesLoad, AMissingTextIsNoneAndATemplateIsNoText) {
    Write("Data/Template.json", "{}");
    EXPECT_EQ(TextResources::Load("absent"), std::nullopt);
    EXPECT_EQ(TextResources::Load("Template"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << "a missing text is for the caller to report";
}

TEST_F(TextResourcesLoad, ANameThatLeavesTheFolderIsRefusedAndLogged) {
    // Both files exist, so the missing result below comes from refusing the name and not from
    // failing to find a file.
    Write("secrets.txt", "outside the Data folder");
    Write("Data/inner/deep.txt", "in a subfolder");
    EXPECT_EQ(TextResources::Load("../secrets"), std::nullopt);
    EXPECT_EQ(TextResources::Load("inner/deep"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "is no text resource name"), 2);
}

// Read says why a resource cannot be had, naming the file or the folder.
struct ReadCase {
    const char* name;
    const char* resource;
    const char* expected;
};
class TextResourcesRead : public TextResourcesLoad, public ::testing::WithParamInterface<ReadCase> {};

// Every case runs against the same three files. C0 AF spells '/' in two bytes although one is
// enough, which UTF-8 forbids, and C3 opens a two-byte character that the end of the text cuts
// off.
TEST_P(TextResourcesRead, SaysWhyThereIsNoText) {
    Write("Data/names.txt", "Ann\nBen\n");
    Write("Data/overlong.txt", "Ann\xC0\xAF");
    Write("Data/cut.txt", "Caf\xC3");
    Result<std::string> read = TextResources::Read(GetParam().resource);
    ASSERT_FALSE(read);
    EXPECT_NE(read.ErrorText().find(GetParam().expected), std::string::npos) << read.ErrorText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextResourcesRead,
    ::testing::Values(ReadCase{"Missing", "absent", "Data: no text resource 'absent'"},
                      ReadCase{"OverlongUtf8", "overlong", "Data/overlong.txt: not UTF-8 text"},
                      ReadCase{"CutShortUtf8", "cut", "Data/cut.txt: not UTF-8 text"},
                      ReadCase{"NotPlain", "../names", "is no text resource name"}),
    Testing::CaseName{});

// The byte FF occurs nowhere in valid UTF-8. Load logs this failure once, unlike a missing text,
// because the file is there but cannot be used.
TEST_F(TextResourcesLoad, ATextThatIsNotUtf8IsLoggedAndCountsAsNone) {
    Write("Data/names.txt", "Ann\nBen\n");
    Write("Data/broken.txt", "Ann\n\xFF\n");
    EXPECT_EQ(TextResources::Read("names").Value(), "Ann\nBen\n");
    EXPECT_EQ(TextResources::Find("names"), content.Path() / "Data" / "names.txt");
    EXPECT_EQ(TextResources::Load("broken"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "broken.txt: not UTF-8 text"), 1);
}

}  // namespace
