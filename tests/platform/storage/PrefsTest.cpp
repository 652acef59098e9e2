/*
 * Checks that the static Prefs calls go to the store of the engine context that is active at that
 * moment, and what they do when there is none. Each ActiveContext selects a context for as long as
 * it lives, so the tests switch stores by opening and closing scopes. With no store to reach,
 * reads return the caller's default, writes are dropped, and both log an error.
 */
#include "platform/storage/Prefs.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

/// Two stores, each provided to an engine context of its own.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(folder / ("player" + std::to_string(i)) / "store.db");
            ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
            stores[i] = std::move(opened).Value();
            // The context gets a raw pointer while `stores` keeps ownership, so the store has to
            // outlive its registration.
            contexts[i].Provide<KeyValueStore>(stores[i].get());
        }
    }
    void TearDown() override {
        // Withdraws each store while it still exists; the stores are destroyed with the fixture,
        // after TearDown.
        for (int i = 0; i < 2; ++i) contexts[i].Withdraw<KeyValueStore>(stores[i].get());
    }

    TempFolder folder;
    std::unique_ptr<KeyValueStore> stores[2];
    EngineContext contexts[2];
};

TEST_F(PrefsTest, CallsReachTheActiveContextsStoreOnly) {
    KeyValueStore& store = *stores[0];
    // Written directly to the stores, bypassing Prefs. The values 6 and 9 differ from each other
    // and from the default 1 used below, so a read that went to the wrong place shows.
    store.SetInt("stage", 6);
    store.SetString("name", "Ada");
    stores[1]->SetInt("stage", 9);
    LogCapture log;
    ActiveContext active(contexts[0]);
    ASSERT_EQ(Prefs::Current(), &store);

    EXPECT_EQ(Prefs::GetInt("stage", 1), 6);
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
    EXPECT_EQ(Prefs::GetString("name", "x"), "Ada");
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(Prefs::HasKey("name"));
    EXPECT_FALSE(Prefs::HasKey("missing"));
    {
        // The inner context takes over until its scope ends; the writes that follow must reach the
        // first store again.
        ActiveContext other(contexts[1]);
        EXPECT_EQ(Prefs::GetInt("stage", 1), 9);
        Prefs::SetString("title", "Other");
    }

    Prefs::SetInt("stage", -7);
    Prefs::SetString("title", "Hole");
    Prefs::DeleteKey("name");
    EXPECT_EQ(store.GetInt("stage", 0), -7);
    EXPECT_EQ(store.GetString("title", ""), "Hole");
    EXPECT_EQ(stores[1]->GetString("title", ""), "Other");
    EXPECT_FALSE(store.HasKey("name"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("stage"));
    EXPECT_FALSE(store.HasKey("title"));
    EXPECT_TRUE(stores[1]->HasKey("title")) << "DeleteAll empties the active context's store only";
    // The message is evaluated only when the check fails, and then there is at least one line to
    // index.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].message;
}

TEST_F(PrefsTest, WithoutAStoreReadsGiveTheDefaultsAndLogTheKey) {
    stores[0]->SetInt("stage", 6);
    EngineContext bare;
    // Two ways to have no store: an active context that provides none, and no active context at
    // all. The cast gives both list elements the same type.
    for (EngineContext* context : {&bare, static_cast<EngineContext*>(nullptr)}) {
        LogCapture log;
        std::optional<ActiveContext> active;
        if (context) active.emplace(*context);
        EXPECT_EQ(Prefs::Current(), nullptr);
        EXPECT_EQ(Prefs::GetInt("stage", 4), 4) << "the default, not another context's value";
        EXPECT_EQ(Prefs::GetInt("stage", -3), -3);
        EXPECT_EQ(Prefs::GetString("name", "fallback"), "fallback");
        EXPECT_FALSE(Prefs::HasKey("stage"));
        // Two GetInt calls and one HasKey name 'stage', and GetString names 'name'. That makes the
        // four errors with the reason counted below, so Current adds none of that kind.
        EXPECT_EQ(log.Count(LogLevel::Error, "'stage'"), 3);
        EXPECT_EQ(log.Count(LogLevel::Error, "'name'"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, context ? "has no persistent store" : "no engine context is active"), 4);
    }
}

TEST_F(PrefsTest, WritesWithoutAStoreAreDroppedAndLogged) {
    stores[0]->SetString("name", "Ada");
    EngineContext bare;
    {
        ActiveContext active(bare);
        LogCapture log;
        Prefs::SetInt("stage", 3);
        Prefs::SetString("title", "Hole");
        Prefs::DeleteKey("name");
        Prefs::DeleteAll();
        EXPECT_EQ(log.Count(LogLevel::Error, "'stage'"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "'title'"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "'name'"), 1);
        // Three calls name their key and DeleteAll has none to name, so the total has to be
        // checked separately.
        EXPECT_EQ(log.Count(LogLevel::Error), 4);
    }
    // Dropped, not kept to be applied to a context that has a store.
    ActiveContext active(contexts[0]);
    EXPECT_FALSE(Prefs::HasKey("stage"));
    EXPECT_FALSE(Prefs::HasKey("title"));
    // The surviving name shows that neither DeleteKey nor DeleteAll reached this store while the
    // bare context was active.
    EXPECT_EQ(Prefs::GetString("name", ""), "Ada");
}

}  // namespace
}  // namespace Engine
