/*
 * Checks how a writable open deals with a database it cannot read: the damaged bytes are kept
 * under a timestamped name and an empty, working store takes their place. Tests write damage to
 * the store's path, open it, and compare the kept copy with the bytes they wrote. That works
 * because the fixture makes a fixed clock active before any store is opened, which lets the kept
 * name be worked out in advance.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Repeatable bytes, so a test can build the expected content again instead of storing it. Seed 1
// gives 1, 32, 63 and so on; neighbouring seeds differ at every position, so copies cannot be
// mistaken for each other.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + seed) % 251);
    return bytes;
}

/// A store file whose first page is intact but whose table pages are overwritten.
void DamageTablePages(const fs::path& file) {
    {
        // The inner scope closes the store before its file is read and rewritten as plain bytes.
        Result<std::unique_ptr<KeyValueStore>> store = KeyValueStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorText();
        for (int i = 0; i < 2000; ++i) store.Value()->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = Files::ReadText(file).Value();
    // Only the main file is damaged, so it must itself hold more than 12288 bytes; otherwise there
    // might be no table pages after the first to overwrite.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    const std::string garbage = Garbage(bytes.size() - 4096, 7);
    // Keeps the first 4096 bytes, SQLite's header among them, and the file's length, so the file
    // still looks like a database from its start.
    bytes.replace(4096, garbage.size(), garbage);
    ASSERT_TRUE(Files::WriteText(file, bytes).Ok());
}

/// Fixes the clock so the name of the kept file is known.
class KeyValueStoreRecoveryTest : public ::testing::Test {
protected:

    // Appends to the file name with +=, since / would start a new path component. Kept("-wal")
    // gives store.db.corrupt-20240102-030405-wal.
    fs::path Kept(const char* suffix = "") const {
        fs::path kept = file;
        kept += std::string(".corrupt-20240102-030405") + suffix;
        return kept;
    }

    // The clock and context come before the two objects built from them, and so are also destroyed
    // after them.
    ManualClock clock{DateTime::FromParts(2024, 1, 2, 3, 4, 5)};
    EngineContext context;
    ProvidedService<ClockSource> provided{context, clock};
    ActiveContext active{context};
    TempFolder folder;
    fs::path file = folder / "store.db";
};

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

class KeyValueStoreDamaged : public KeyValueStoreRecoveryTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeyValueStoreDamaged, UnreadableFileIsKeptAsideAndReplacedByEmptyStore) {
    // An ASSERT that fails inside the damage function only leaves that function; this wrapper ends
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().damage(file));
    const std::string damaged = Files::ReadText(file).Value();

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
    KeyValueStore& store = *opened.Value();

    Result<std::string> kept = Files::ReadText(Kept());
    ASSERT_TRUE(kept.Ok()) << kept.ErrorText();
    EXPECT_TRUE(kept.Value() == damaged) << "the kept file must hold the damaged bytes unchanged";
    // The closing quote matters: the kept path begins with the same text as the original, and only
    // the quote tells them apart.
    EXPECT_EQ(log.Count(LogLevel::Warning, file.string() + "'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, Kept().string()), 1);

    // DamageTablePages wrote key1, so finding it here would mean old rows had leaked into the new
    // store.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("fresh", 9);
    EXPECT_EQ(store.GetInt("fresh", 0), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, KeyValueStoreDamaged,
    ::testing::Values(DamageCase{"NotADatabase", [](const fs::path& file) { ASSERT_TRUE(Files::WriteText(file, Garbage(8192, 1)).Ok()); }},
                      DamageCase{"DamagedTablePages", DamageTablePages}),
    Testing::CaseName());

TEST_F(KeyValueStoreRecoveryTest, JournalFilesMoveWithTheDatabase) {
    const std::string wal = Garbage(4096, 2);
    ASSERT_TRUE(Files::WriteText(file, Garbage(8192, 1)).Ok());
    // SQLite pairs a -wal file with a database by name. Left in place, this one would sit beside
    // the fresh store.
    ASSERT_TRUE(Files::WriteText(folder / "store.db-wal", wal).Ok());
    ASSERT_TRUE(Files::WriteText(folder / "store.db-shm", Garbage(4096, 3)).Ok());

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    ASSERT_TRUE(opened.Ok()) << opened.ErrorText();

    EXPECT_TRUE(Files::ReadText(Kept("-wal")).Value() == wal) << "the kept journal must be unchanged";
    // SQLite rebuilds the shared-memory index whenever it opens a file; only its place is checked.
    EXPECT_TRUE(Files::Exists(Kept("-shm")));
    opened.Value()->SetInt("fresh", 1);
    EXPECT_EQ(opened.Value()->GetInt("fresh", 0), 1);
}

TEST_F(KeyValueStoreRecoveryTest, SecondDamageInTheSameSecondKeepsBothCopies) {
    LogCapture log;
    for (unsigned round = 1; round <= 2; ++round) {
        // Nothing exists yet in round 1, and Delete must report Ok all the same. In round 2 these
        // lines clear away the fresh store that round 1 left.
        ASSERT_TRUE(Files::Delete(file).Ok());
        ASSERT_TRUE(Files::Delete(folder / "store.db-wal").Ok());
        ASSERT_TRUE(Files::Delete(folder / "store.db-shm").Ok());
        ASSERT_TRUE(Files::WriteText(file, Garbage(8192, round)).Ok());
        // The temporary result dies at the end of the statement, which closes the store before the
        // next round deletes its files.
        ASSERT_TRUE(KeyValueStore::Open(file).Ok());
    }
    // The clock stands still, so both rounds get the same timestamp and the second copy needs the
    // extra -2.
    fs::path second = Kept();
    second += "-2";
    EXPECT_TRUE(Files::ReadText(Kept()).Value() == Garbage(8192, 1));
    EXPECT_TRUE(Files::ReadText(second).Value() == Garbage(8192, 2));
}

}  // namespace
}  // namespace Engine
