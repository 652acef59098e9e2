/*
 * Checks where AppPaths puts the data folder, the cache folder and the store file, and how it
 * finds the content folder that belongs to a program folder. Environment variables and folder
 * overrides outlive a single test, so a fixture starts the tests that depend on them from a fixed
 * HOME with the XDG variables unset, and puts the old state back afterwards. Those tests then set
 * what they need and compare the resulting paths. The content folder tests build a small tree in a
 * temporary folder instead, and look at both the path found and the error text.
 */
#include "platform/files/AppPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Gives each test its own HOME and XDG variables and no overrides; restores them after.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, because the pointer from getenv may no longer
            // be valid once the environment changes. nullopt keeps a variable that was unset apart
            // from one that was set to an empty text.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", "/home/player", 1);
    }
    void TearDown() override {
        // Entry i of saved belongs to name i of kVariables, as SetUp filled them in the same
        // order.
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved[i]) {
                ::setenv(kVariables[i], saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kVariables[i]);
            }
        }
        // An empty path clears an override. Without these two calls a folder set by one test would
        // still win in the next test of the same process.
        AppPaths::SetDataFolder({});
        AppPaths::SetCacheFolder({});
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    std::vector<std::optional<std::string>> saved;
};

// XDG_DATA_HOME and XDG_CACHE_HOME set to `dataHome` and `cacheHome`
// (nullptr: unset) put the folders at `data` and `cache`.
struct XdgCase {
    const char* name;
    const char* dataHome;
    const char* cacheHome;
    fs::path data;
    fs::path cache;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of AppPathsTest.
class AppPathsXdg : public AppPathsTest, public ::testing::WithParamInterface<XdgCase> {};

TEST_P(AppPathsXdg, FollowsXdgVariablesAndFallsBackToHome) {
    const XdgCase& c = GetParam();
    LogCapture quiet;  // the relative case warns; RelativeXdgValueIsReportedAsIgnored checks that
    // nullptr leaves the variable unset, as SetUp left it, while "" sets it to an empty value.
    // These are different states of the environment, and the cases expect the same folders from
    // both.
    if (c.dataHome) ::setenv("XDG_DATA_HOME", c.dataHome, 1);
    if (c.cacheHome) ::setenv("XDG_CACHE_HOME", c.cacheHome, 1);
    EXPECT_EQ(AppPaths::DataFolder(), c.data);
    EXPECT_EQ(AppPaths::CacheFolder(), c.cache);
    // The store file follows the data folder: with /xdg/data it is /xdg/data/sinkhole/store.db.
    EXPECT_EQ(AppPaths::StoreFile(), c.data / "store.db");
}

// The Relative case expects the same folders as Unset, so a relative value is dropped as a whole
// and not resolved against the working folder.
INSTANTIATE_TEST_SUITE_P(
    Variables, AppPathsXdg,
    ::testing::Values(XdgCase{"Unset", nullptr, nullptr, "/home/player/.local/share/sinkhole", "/home/player/.cache/sinkhole"},
                      XdgCase{"Set", "/xdg/data", "/xdg/cache", "/xdg/data/sinkhole", "/xdg/cache/sinkhole"},
                      XdgCase{"Empty", "", "", "/home/player/.local/share/sinkhole", "/home/player/.cache/sinkhole"},
                      XdgCase{"Relative", "relative/data", "relative/cache", "/home/player/.local/share/sinkhole",
                              "/home/player/.cache/sinkhole"}),
    Testing::CaseName());

TEST_F(AppPathsTest, RelativeXdgValueIsReportedAsIgnored) {
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // The capture has to exist before DataFolder is called, or the warning would be missed.
    LogCapture log;
    AppPaths::DataFolder();
    EXPECT_EQ(log.Count(LogLevel::Warning, "XDG_DATA_HOME"), 1);
}

// XDG_DATA_HOME is set beneath the override, so that the last check can tell a return to the
// variable from a fall back to HOME.
TEST_F(AppPathsTest, OverridesWinUntilCleared) {
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    AppPaths::SetDataFolder("/custom/data");
    AppPaths::SetCacheFolder("/custom/cache");

    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/custom/data"));
    EXPECT_EQ(AppPaths::CacheFolder(), fs::path("/custom/cache"));
    EXPECT_EQ(AppPaths::StoreFile(), fs::path("/custom/data/store.db"));

    AppPaths::SetDataFolder({});
    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/xdg/data/sinkhole"));
}

/// A program folder `prefix/bin` with, as each case asks, the installed content
/// folder `prefix/share/sinkhole/content` and a build marker next to the program.
struct ContentLayout {
    const char* name;
    bool installed;          // prefix/share/sinkhole/content exists
    const char* marker;      // the marker's text; nullptr: no marker
    const char* expected;    // relative to the temporary folder; nullptr: an error
    // Empty in the cases that succeed, where it is not read.
    const char* errorNames;  // a part the error text must contain
};

class ContentFolderFor : public ::testing::TestWithParam<ContentLayout> {};

TEST_P(ContentFolderFor, PrefersTheInstalledLayoutThenTheBuildMarker) {
    const ContentLayout& c = GetParam();
    TempFolder root;
    const fs::path bin = root / "prefix" / "bin";
    ASSERT_TRUE(Files::CreateFolders(bin).Ok());
    // This folder exists in every case. In InstalledWinsOverTheMarker both candidates are
    // therefore present, and the result shows which one is preferred.
    ASSERT_TRUE(Files::CreateFolders(root / "source" / "content").Ok());
    if (c.installed) {
        ASSERT_TRUE(Files::CreateFolders(root / "prefix" / "share" / "sinkhole" / "content").Ok());
    }
    if (c.marker) {
        std::string text = c.marker;
        // The temporary folder's path is known only at run time, so the cases write ROOT for it.
        // "ROOT/source/content\n" has it at position 0, and those four characters are replaced
        // while the newline stays. A text without ROOT, such as the relative marker, is written
        // unchanged.
        if (const std::size_t at = text.find("ROOT"); at != std::string::npos) text.replace(at, 4, root.Path().string());
        ASSERT_TRUE(Files::WriteText(bin / AppPaths::ContentMarkerName, text).Ok());
    }

    LogCapture quiet;
    const Result<fs::path> found = AppPaths::ContentFolderFor(bin);
    if (c.expected) {
        ASSERT_TRUE(found.Ok()) << found.ErrorText();
        // Paths are compared by their text, without resolving "..". The marker
        // "../../source/content", read from prefix/bin, must therefore come back already shortened
        // to source/content below the temporary folder.
        EXPECT_EQ(found.Value(), root / c.expected);
    } else {
        // The message is evaluated only if the assertion fails, which is when there is a value to
        // print.
        ASSERT_FALSE(found.Ok()) << "found " << found.Value();
        EXPECT_NE(found.ErrorText().find(c.errorNames), std::string::npos) << found.ErrorText();
        EXPECT_NE(found.ErrorText().find((root / "prefix" / "share" / "sinkhole" / "content").string()), std::string::npos)
            << "the installed place looked at is named: " << found.ErrorText();
    }
}

// A marker holding just a newline is an error that quotes an empty name, so the newline does not
// count as part of the path. The marker that names source/missing shows that the folder it names
// must exist.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ContentFolderFor,
    ::testing::Values(
        ContentLayout{"Installed", true, nullptr, "prefix/share/sinkhole/content", ""},
        ContentLayout{"InstalledWinsOverTheMarker", true, "ROOT/source/content\n", "prefix/share/sinkhole/content", ""},
        ContentLayout{"MarkerWithNewline", false, "ROOT/source/content\n", "source/content", ""},
        ContentLayout{"MarkerWithoutNewline", false, "ROOT/source/content", "source/content", ""},
        ContentLayout{"RelativeMarkerFromTheProgramFolder", false, "../../source/content", "source/content", ""},
        ContentLayout{"NeitherNamesTheMissingMarker", false, nullptr, nullptr, "sinkhole-content-dir"},
        ContentLayout{"MarkerNamingNoFolder", false, "ROOT/source/missing\n", nullptr, "source/missing"},
        ContentLayout{"EmptyMarker", false, "\n", nullptr, "names ''"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
