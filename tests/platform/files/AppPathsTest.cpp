#include "platform/files/AppPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Gives each test its own HOME and XDG variables and no overrides; restores them after.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", "/home/player", 1);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved[i]) {
                ::setenv(kVariables[i], saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kVariables[i]);
            }
        }
        AppPaths::SetDataFolder({});
        AppPaths::SetCacheFolder({});
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    std::vector<std::optional<std::string>> saved;
};

TEST_F(AppPathsTest, FollowsXdgVariablesAndFallsBackToHome) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* cacheHome;
        fs::path data;
        fs::path cache;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/home/player/.local/share/sinkhole", "/home/player/.cache/sinkhole"},
        {"/xdg/data", "/xdg/cache", "/xdg/data/sinkhole", "/xdg/cache/sinkhole"},
        {"", "", "/home/player/.local/share/sinkhole", "/home/player/.cache/sinkhole"},
        {"relative/data", "relative/cache", "/home/player/.local/share/sinkhole", "/home/player/.cache/sinkhole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        LogCapture quiet;  // the relative case warns; RelativeXdgValueIsReportedAsIgnored checks that
        if (c.dataHome) ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        if (c.cacheHome) ::setenv("XDG_CACHE_HOME", c.cacheHome, 1);

        EXPECT_EQ(AppPaths::DataFolder(), c.data);
        EXPECT_EQ(AppPaths::CacheFolder(), c.cache);
        EXPECT_EQ(AppPaths::StoreFile(), c.data / "store.db");

        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CACHE_HOME");
    }
}

TEST_F(AppPathsTest, RelativeXdgValueIsReportedAsIgnored) {
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    LogCapture log;
    AppPaths::DataFolder();
    EXPECT_EQ(log.Count(LogLevel::Warning, "XDG_DATA_HOME"), 1);
}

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

}  // namespace
}  // namespace Engine
