#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

/// A store that Prefs is not bound to until a test binds it; unbound afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Prefs::Bound(), nullptr) << "an earlier test left a store bound";
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(folder / "store.db");
        ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
        store = std::move(opened).Value();
    }
    void TearDown() override { Prefs::Bind(nullptr); }

    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(PrefsTest, BoundCallsReachTheStore) {
    store->SetInt("stage", 6);
    store->SetString("name", "Ada");
    Prefs::Bind(store.get());
    ASSERT_EQ(Prefs::Bound(), store.get());
    LogCapture log;

    EXPECT_EQ(Prefs::GetInt("stage", 1), 6);
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
    EXPECT_EQ(Prefs::GetString("name", "x"), "Ada");
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(Prefs::HasKey("name"));
    EXPECT_FALSE(Prefs::HasKey("missing"));

    Prefs::SetInt("stage", -7);
    Prefs::SetString("title", "Hole");
    Prefs::DeleteKey("name");
    EXPECT_EQ(store->GetInt("stage", 0), -7);
    EXPECT_EQ(store->GetString("title", ""), "Hole");
    EXPECT_FALSE(store->HasKey("name"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("stage"));
    EXPECT_FALSE(store->HasKey("title"));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].message;
}

TEST_F(PrefsTest, UnboundReadsGiveTheDefaultsAndLogTheKey) {
    store->SetInt("stage", 6);
    Prefs::Bind(store.get());
    Prefs::Bind(nullptr);
    ASSERT_EQ(Prefs::Bound(), nullptr);
    LogCapture log;

    EXPECT_EQ(Prefs::GetInt("stage", 4), 4) << "the default, not the formerly bound store's value";
    EXPECT_EQ(Prefs::GetInt("stage", -3), -3);
    EXPECT_EQ(Prefs::GetString("name", "fallback"), "fallback");
    EXPECT_FALSE(Prefs::HasKey("stage"));
    EXPECT_EQ(log.Count(LogLevel::Error, "'stage'"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "'name'"), 1);
}

TEST_F(PrefsTest, UnboundWritesAreDroppedAndLogged) {
    store->SetString("name", "Ada");
    LogCapture log;
    Prefs::SetInt("stage", 3);
    Prefs::SetString("title", "Hole");
    Prefs::DeleteKey("name");
    Prefs::DeleteAll();
    EXPECT_EQ(log.Count(LogLevel::Error, "'stage'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'title'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'name'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);

    // Dropped, not kept to be applied once a store is bound.
    Prefs::Bind(store.get());
    EXPECT_FALSE(Prefs::HasKey("stage"));
    EXPECT_FALSE(Prefs::HasKey("title"));
    EXPECT_EQ(Prefs::GetString("name", ""), "Ada");
}

}  // namespace
}  // namespace Engine
