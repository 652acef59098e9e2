/*
 * Checks which names PackedText accepts as text resources, and that Load reads a resource from the
 * folder provided by the active context. The name checks need no files. The loading tests share a
 * fixture that provides a folder of their own to a context and makes that context active, so Load
 * can be called with the name alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/EngineContext.h"
#include "platform/files/Files.h"
#include "platform/files/PackedText.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct NameCase {
    std::string name;
    std::string resource;
    bool plain;
};

class PackedTextName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PackedTextName, OnlyPlainNamesAreResourceNames) {
    const NameCase& c = GetParam();
    // NameProblem returns an empty text for an accepted name and the reason for a refused one.
    EXPECT_EQ(PackedText::NameProblem(c.resource).empty(), c.plain) << PackedText::NameProblem(c.resource);
}

INSTANTIATE_TEST_SUITE_P(Names, PackedTextName,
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

class PackedTextLoad : public ::testing::Test {
protected:
    // This runs before the members are destroyed, so own.folder is still valid. remove_all does
    // not treat a missing folder as an error, which matters for the test that never creates it.
    ~PackedTextLoad() override { std::filesystem::remove_all(own.folder); }

    // The process id keeps test processes running at the same time out of each other's folder. The
    // member order matters too: own and context are built before the objects that use them and
    // destroyed after those.
    PackedTextFolder own{std::filesystem::temp_directory_path() / ("sinkhole-packed-" + std::to_string(::getpid()))};
    EngineContext context;
    ProvidedService<PackedTextFolder> provide{context, own};
    ActiveContext active{context};
};

TEST_F(PackedTextLoad, ReadsTheNamedFileOfTheContextsFolder) {
    ASSERT_TRUE(Files::CreateFolders(own.folder).Ok());
    // The file is names.txt but is loaded as "names": Load adds the extension, and a name that
    // carries one is refused.
    ASSERT_TRUE(Files::WriteText(own.folder / "names.txt", "Ann\r\nBen\n").Ok());
    Result<std::string> text = PackedText::Load("names");
    ASSERT_TRUE(text) << text.ErrorText();
    EXPECT_EQ(text.Value(), "Ann\r\nBen\n") << "the text as it is";
}

TEST_F(PackedTextLoad, AMissingFileOrABadNameIsAnErrorNamingIt) {
    Result<std::string> missing = PackedText::Load("absent");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorText().find("'absent'"), std::string::npos) << missing.ErrorText();
    // Here the name itself is refused, with a different message from the one for a missing file.
    Result<std::string> escaping = PackedText::Load("../absent");
    ASSERT_FALSE(escaping);
    EXPECT_NE(escaping.ErrorText().find("no text resource name"), std::string::npos) << escaping.ErrorText();
}

}  // namespace
