#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> OpenStore() {
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        EXPECT_TRUE(opened.Ok()) << opened.ErrorText();
        return opened.Ok() ? std::move(opened).Value() : nullptr;
    }

    TempFolder folder;
    fs::path file = folder / "store.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopen) {
    const int ints[] = {0, 1, -1, 42, INT_MIN, INT_MAX};
    const std::string texts[] = {"", "hello", "gr\u00f6\u00dfe \u2713", std::string("a\0b", 3),
                                 std::string(100'000, 'x')};
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        for (int value : ints) store->SetInt("int" + std::to_string(value), value);
        for (std::size_t i = 0; i < std::size(texts); ++i) store->SetString("text" + std::to_string(i), texts[i]);
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    for (int value : ints) EXPECT_EQ(store->TryGetInt("int" + std::to_string(value)), value);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store->TryGetString("text" + std::to_string(i)), texts[i]) << "text" << i;
    }
}

TEST_F(KeyValueStoreTest, MissingKeysGiveDefaults) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("missing", -7), -7);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->TryGetInt("missing"), std::nullopt);
    EXPECT_EQ(store->TryGetString("missing"), std::nullopt);
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(KeyValueStoreTest, KeyOfOneTypeReadsAsAbsentForTheOther) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("number", 5);
    store->SetString("text", "7");

    EXPECT_EQ(store->GetString("number", "default"), "default");
    EXPECT_EQ(store->TryGetString("number"), std::nullopt);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->TryGetInt("text"), std::nullopt);
    EXPECT_TRUE(store->HasKey("number"));
    EXPECT_TRUE(store->HasKey("text"));

    // A write of the other type replaces the value: one key holds one value.
    store->SetString("number", "now text");
    EXPECT_EQ(store->TryGetInt("number"), std::nullopt);
    EXPECT_EQ(store->GetString("number", ""), "now text");
}

TEST_F(KeyValueStoreTest, KeysAreCaseSensitive) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("Score", 1);
    store->SetInt("score", 2);
    EXPECT_EQ(store->GetInt("Score", 0), 1);
    EXPECT_EQ(store->GetInt("score", 0), 2);
    EXPECT_FALSE(store->HasKey("SCORE"));
}

TEST_F(KeyValueStoreTest, WriteReplacesValue) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("coins", 10);
    store->SetInt("coins", -3);
    store->SetString("name", "first");
    store->SetString("name", "second");
    EXPECT_EQ(store->GetInt("coins", 0), -3);
    EXPECT_EQ(store->GetString("name", ""), "second");
}

TEST_F(KeyValueStoreTest, DeletionsLastAcrossReopen) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        store->SetInt("a", 1);
        store->SetString("b", "2");
        store->SetInt("c", 3);
        store->DeleteKey("a");
        store->DeleteKey("never-written");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
    }
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b", ""), "2");
        store->DeleteAll();
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
}

TEST_F(KeyValueStoreTest, OpenCreatesParentFolders) {
    file = folder / "deep" / "er" / "store.db";
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("k", 1);
    EXPECT_TRUE(Files::Exists(file));
}

TEST_F(KeyValueStoreTest, OpenFailsWithPathWhenNoStoreCanBeCreated) {
    ASSERT_TRUE(Files::WriteText(folder / "plain-file", "x").Ok());
    const fs::path impossible = folder / "plain-file" / "store.db";

    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(impossible);
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find(impossible.parent_path().string()), std::string::npos) << opened.ErrorText();
}

TEST_F(KeyValueStoreTest, SqlFailuresAreLoggedWithKeyAndMessage) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("kept", 1);

    // Another connection drops the table under the store's cached statements.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE entries", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    LogCapture log;
    store->SetInt("lives", 3);
    EXPECT_EQ(store->GetInt("kept", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'lives'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'kept'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no such table"), 2);
}

TEST_F(KeyValueStoreTest, StoreLockedByAnotherProcessIsNotMovedAside) {
    { ASSERT_TRUE(OpenStore()); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    sqlite3_close(other);

    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find("in use"), std::string::npos) << opened.ErrorText();
    for (const fs::path& entry : Files::ListFolder(folder.Path())) {
        EXPECT_EQ(entry.filename().string().find("corrupt"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace Engine
