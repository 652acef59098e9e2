/*
 * Checks how remote names become file names in the cache folder. SafeName keeps a plain name and
 * turns a doubtful one into a hash, and PathFor puts the result directly below Folder(). The
 * parameterised cases cover single names, while the path test sets a folder through AppPaths and
 * takes it back at the end.
 */
#include "framework/data/CacheFiles.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/AppPaths.h"

namespace {

using Quorvel::Standard::CacheFiles;

struct NameCase {
    const char* remote;
    const char* expected;  ///< nullptr: a hashed name
};

class SafeNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNames, KeepPlainNamesAndHashTheRest) {
    const NameCase& c = GetParam();
    const std::string name = CacheFiles::SafeName(c.remote);
    if (c.expected) {
        EXPECT_EQ(name, c.expected);
        return;
    }
    ASSERT_GE(name.size(), 17u) << name;
    EXPECT_EQ(name[0], 'h') << name;
    // A hashed name is 'h' and 16 hex digits, 17 characters, with or without an extension. The
    // first character that is no hex digit must therefore be at index 17, or be absent when the
    // name ends there.
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 1), name.size() > 17 ? 17u : std::string::npos) << name;
    // Stable: the same remote name finds the same file in a later run.
    EXPECT_EQ(CacheFiles::SafeName(c.remote), name);
}

// The query and fragment are cut off before the name is judged: "c.png?v=2#top" is kept as
// "c.png", but "?x" has nothing left and is hashed.
INSTANTIATE_TEST_SUITE_P(CacheFiles, SafeNames,
                         ::testing::Values(NameCase{"c.png", "c.png"}, NameCase{"House_Ad-01.mp4", "House_Ad-01.mp4"},
                                           NameCase{"c.png?v=2#top", "c.png"}, NameCase{"", nullptr},
                                           NameCase{".", nullptr}, NameCase{"..", nullptr}, NameCase{"?x", nullptr},
                                           NameCase{".hidden", nullptr}, NameCase{"a/b.png", nullptr},
                                           NameCase{"a\\b.png", nullptr}, NameCase{"my clip.mp4", nullptr},
                                           NameCase{"../../.config/autostart/x.desktop", nullptr}));

TEST(CacheFiles, HashedNamesKeepAShortExtensionAndDifferByName) {
    const std::string a = CacheFiles::SafeName("my clip.mp4");
    const std::string b = CacheFiles::SafeName("my clip 2.mp4");
    EXPECT_EQ(a.substr(a.size() - 4), ".mp4");
    EXPECT_NE(a, b);
    // The length of 7 is given because a string built from the literal alone would end at the
    // embedded null character.
    EXPECT_EQ(CacheFiles::SafeName(std::string("a\0b.png", 7)).find('\0'), std::string::npos);
}

TEST(CacheFiles, PathsStayDirectlyInsideTheCacheFolder) {
    Engine::AppPaths::SetCacheFolder("/tmp/sinkhole-cache-test/");
    // The trailing slash is dropped, which lets the parent paths below compare equal.
    EXPECT_EQ(CacheFiles::Folder(), "/tmp/sinkhole-cache-test");
    for (const char* remote : {"../../.config/autostart/x.desktop", "..", "", "/etc/passwd"}) {
        const std::filesystem::path path = CacheFiles::PathFor(remote);
        EXPECT_EQ(path.parent_path(), "/tmp/sinkhole-cache-test") << remote;
        // The plain parent alone would accept "..", since the folder is still its parent as
        // written; normalising first resolves the dots.
        EXPECT_EQ(path.lexically_normal().parent_path(), "/tmp/sinkhole-cache-test") << remote;
    }
    // The folder is set for the whole process, so it must be given back for later tests.
    Engine::AppPaths::SetCacheFolder({});
}

}  // namespace
