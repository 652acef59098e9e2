/*
 * Starts whole game sessions through StartGame with varied options, saved values and content
 * folders, and checks which stage is loaded, which services the session has and what error text a
 * refused start gives. One fixture runs on the real content with a temporary store; another works
 * on a copy of the content that its tests may break. A successful start hands back a session that
 * the tests step frame by frame, while calls that take no session need that session's context made
 * active first.
 */
#include "app/GameStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ContentCheckRecord.h"
#include "framework/publish/AdManager.h"
#include "framework/publish/HouseAdManager.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/files/AppPaths.h"
#include "platform/web/WebClient.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace App {
namespace {

using Game::World;

/// The real content with a fresh store in which stage 2 is saved.
class GameStart : public ::testing::Test {
protected:
    // Saves the stage before the first start, then starts one session just to learn how many
    // stages the content has. That probe session ends with this function, so the tests begin with
    // none running.
    void SetUp() override {
        options.contentDir = SINKHOLE_CONTENT_DIR;
        store.Store().SetInt(World::StageNumberKey, SavedStage);
        auto probe = StartGame(options, store.get());
        ASSERT_TRUE(probe) << probe.ErrorText();
        stageCount = probe.Value()->Conductor()->world->StageCount();
        // With more than two stages, the first (1), the saved (2) and the last are three different
        // numbers, so a test can tell which of them was loaded.
        ASSERT_GT(stageCount, SavedStage);
    }

    /// The number of the stage the game loads on its first frames.
    static int LoadedStage(Game::GameSession& session) {
        const World* world = session.Conductor()->world.Get();
        // The stage number stays 0 until a stage is loaded. The limit of 120 frames ends the wait
        // if none ever is, and the 0 then returned fails the caller's comparison.
        for (int frame = 0; frame < 120 && world->loadedStageNumber == 0; ++frame) session.Step();
        return world->loadedStageNumber;
    }

    static constexpr int SavedStage = 2;
    Testing::TempStore store;
    Options options;
    int stageCount = 0;
};

// The first or the last stage of the content is given on the command line.
struct GivenCase {
    const char* name;
    bool last;
};

class GameStartGiven : public GameStart, public ::testing::WithParamInterface<GivenCase> {};

TEST_P(GameStartGiven, StageGivenIsTheOneLoaded) {
    // Neither value equals the saved stage 2, so a start that ignored the option would be noticed.
    options.stage = GetParam().last ? stageCount : 1;
    auto started = StartGame(options, store.get());
    ASSERT_TRUE(started) << started.ErrorText();
    EXPECT_EQ(LoadedStage(*started.Value()), options.stage);
}

INSTANTIATE_TEST_SUITE_P(Ends, GameStartGiven, ::testing::Values(GivenCase{"First", false}, GivenCase{"Last", true}),
                         Testing::CaseName());

TEST_F(GameStart, WithoutStageTheSavedOneIsLoaded) {
    auto started = StartGame(options, store.get());
    ASSERT_TRUE(started) << started.ErrorText();
    EXPECT_EQ(LoadedStage(*started.Value()), SavedStage);
}

TEST_F(GameStart, StageBeyondTheContentIsRefusedAndTheSavedOneKept) {
    options.stage = stageCount + 1;
    auto started = StartGame(options, store.get());
    ASSERT_FALSE(started);
    EXPECT_EQ(started.ErrorText(), "--stage must be a whole number from 1 to " + std::to_string(stageCount) +
                                       " (the stages of the content), got '" + std::to_string(stageCount + 1) + "'");
    // The refused number must not have reached the store, or the next plain start would try a
    // stage that does not exist.
    EXPECT_EQ(store.Store().GetInt(World::StageNumberKey, 0), SavedStage);
}

// Saves of a player of the first ten stages, before the list length was saved.
struct TenStageSaveCase {
    const char* name;
    // The stage number and experience put in the store before the start, and the stage the game
    // should then load from them.
    int saved;
    int experience;
    int loaded;
};

class GameStartTenStageSave : public GameStart, public ::testing::WithParamInterface<TenStageSaveCase> {};

TEST_P(GameStartTenStageSave, GoesOnIntoStageEleven) {
    // The further of the two cases completes stage 11 and expects 12 to be saved, so the content
    // needs two stages beyond the first ten.
    ASSERT_GE(stageCount, World::FirstStageCount + 2);
    // Replaces the stage 2 that SetUp saved.
    store.Store().SetInt(World::StageNumberKey, GetParam().saved);
    store.Store().SetInt("Exp", GetParam().experience);
    auto started = StartGame(options, store.get());
    ASSERT_TRUE(started) << started.ErrorText();
    Game::GameSession& session = *started.Value();
    ASSERT_EQ(LoadedStage(session), GetParam().loaded);
    // Complete is called from outside the session's own Step, so the context is made active here
    // for the code it runs.
    Engine::ActiveContext active(session.Context());
    session.Conductor()->Complete();
    EXPECT_EQ(store.Store().GetInt(World::StageNumberKey, 0), GetParam().loaded + 1);
}

// A save at stage 10 loads 10 and, once completed, saves 11. A save back at stage 1 with 250
// experience is taken as having finished the ten: it loads 11 and saves 12.
INSTANTIATE_TEST_SUITE_P(Saves, GameStartTenStageSave,
                         ::testing::Values(TenStageSaveCase{"AtStageTen", 10, 120, 10}, TenStageSaveCase{"FinishedTheTen", 1, 250, 11}),
                         Testing::CaseName());

// --offline reaches the session's device answers; without it the desktop answers.
TEST_F(GameStart, OfflineSessionsAreNotConnected) {
    options.offline = true;
    auto offline = StartGame(options, store.get());
    ASSERT_TRUE(offline) << offline.ErrorText();
    // The device questions below name no session, so the active context decides whose answers they
    // give.
    Engine::ActiveContext active(offline.Value()->Context());
    EXPECT_FALSE(Engine::Device::IsConnected());
    EXPECT_EQ(Engine::Device::Reachability(), Engine::Reachability::NotReachable);
}

// The game scene holds the ad network; --no-ads takes it away before the first frame.
TEST_F(GameStart, NoAdsLeavesTheGameWithoutAnAdNetwork) {
    auto withAds = StartGame(options, store.get());
    ASSERT_TRUE(withAds) << withAds.ErrorText();
    // Shows that the slot is filled by default; without this, the null expected below would prove
    // nothing about the option.
    EXPECT_NE(Engine::ServiceSlot<Quorvel::Standard::AdManager>::Get(withAds.Value()->Context()), nullptr);
    options.noAds = true;
    auto started = StartGame(options, store.get());
    ASSERT_TRUE(started) << started.ErrorText();
    Game::GameSession& session = *started.Value();
    // Both places are asked, the service slot and the scene's objects, so the network is neither
    // registered nor left behind in the scene.
    EXPECT_EQ(Engine::ServiceSlot<Quorvel::Standard::AdManager>::Get(session.Context()), nullptr);
    EXPECT_EQ(session.GetScene().FindObjectOfType<Quorvel::Standard::AdManager>(true), nullptr);
    EXPECT_EQ(LoadedStage(session), SavedStage) << "the game plays on";
}

// --house-ads-server points the house-ad files at a server on this machine for the run.
TEST_F(GameStart, AHouseAdsServerIsWhereTheHouseAdsComeFrom) {
    auto shipped = StartGame(options, store.get());
    ASSERT_TRUE(shipped) << shipped.ErrorText();
    {
        // The block ends this activation before the second session's context is made active. The
        // shipped session itself lives on, so its settings and those of the second are seen to be
        // separate.
        Engine::ActiveContext active(shipped.Value()->Context());
        EXPECT_EQ(Quorvel::Standard::HouseAdManager::ServerAddress("HouseAdNativeVersion.txt"),
                  "https://www.quorvel.com/controller/HouseAdNativeVersion.txt");
        EXPECT_FALSE(Engine::WebClient::Of(shipped.Value()->Context()).Settings().allowInsecureLoopback);
    }
    options.houseAdsServer = "http://127.0.0.1:8765";
    auto started = StartGame(options, store.get());
    ASSERT_TRUE(started) << started.ErrorText();
    Engine::ActiveContext active(started.Value()->Context());
    // Just the scheme and host give way to the option; the path stays as it is in the shipped
    // address.
    EXPECT_EQ(Quorvel::Standard::HouseAdManager::ServerAddress("HouseAdNativeVersion.txt"),
              "http://127.0.0.1:8765/controller/HouseAdNativeVersion.txt");
    // The given server speaks plain http on the loopback address, which the shipped settings
    // checked above do not allow.
    EXPECT_TRUE(Engine::WebClient::Of(started.Value()->Context()).Settings().allowInsecureLoopback);
}

TEST(GameStartContent, AFolderWithoutTheGameIsAnErrorToShow) {
    Testing::TempStore store;
    Engine::TempFolder empty;
    Options options;
    options.contentDir = empty.Path().string();
    Engine::LogCapture quiet;
    auto started = StartGame(options, store.get());
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.ErrorText().starts_with("cannot load the game: ")) << started.ErrorText();
}

// A copy of the game's content with one thing broken, which the game refuses
// at start as the validator does, though the run would never open the file.
struct BrokenCase {
    const char* name;
    // The path is relative to the content folder, text becomes the file's whole content, and
    // expected is a part of the error message, not all of it.
    const char* file;
    const char* text;
    const char* expected;
};
class GameStartBroken : public ::testing::TestWithParam<BrokenCase> {
protected:
    // Works on a full copy, so breaking a file leaves the content that other tests read untouched.
    GameStartBroken() {
        std::filesystem::copy(SINKHOLE_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
        options.contentDir = content.Path().string();
    }

    // Replaces the file or adds a new one, but makes no folders: the file's folder has to be in
    // the copied content already.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(content.Path() / file, std::ios::binary | std::ios::trunc) << text;
    }

    Testing::TempStore store;
    Engine::TempFolder content;
    Options options;
    Engine::LogCapture quiet;
};

TEST_P(GameStartBroken, IsRefusedNamingTheFile) {
    Write(GetParam().file, GetParam().text);
    auto started = StartGame(options, store.get());
    ASSERT_FALSE(started);
    // The full path must follow the prefix directly, so the message names the broken file before
    // it says what is wrong with it.
    EXPECT_TRUE(started.ErrorText().starts_with("cannot load the game: " + (content.Path() / GetParam().file).string()))
        << started.ErrorText();
    EXPECT_NE(started.ErrorText().find(GetParam().expected), std::string::npos) << started.ErrorText();
}

// One case each for a misspelt field in an object nothing uses, text that is not JSON, and a names
// file with bytes that cannot occur in UTF-8 (0xC0 is never valid there).
INSTANTIATE_TEST_SUITE_P(
    Content, GameStartBroken,
    ::testing::Values(BrokenCase{"UnknownFieldInAnUnusedObject", "objects/Unused.json",
                                 R"({"name": "Unused", "components": [{"type": "Enemy", "sped": 2}]})", "field 'sped'"},
                      BrokenCase{"GarbageSoundRecipe", "sounds/WallSound.json", "garbage", "not valid JSON"},
                      BrokenCase{"CountryListNotUtf8", "Data/country_names.txt", "Chad\n\xC0\xAF",
                                 ": not UTF-8 text (IoGameManager.CountryNamesFile)"}),
    Testing::CaseName());

TEST_F(GameStartBroken, SaysHowManyMoreProblemsThereAre) {
    Write("objects/Unused.json", R"({"name": "Unused", "components": [{"type": "Enemy", "sped": 2}]})");
    // The second problem, next to the unknown field above: the message spells out one of the two
    // and counts the other, hence "1 more problem" in the singular.
    Write("Data/english_names_make.txt", "");
    auto started = StartGame(options, store.get());
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.ErrorText().ends_with(" (and 1 more problem; sinkhole-validate lists them all)")) << started.ErrorText();
}

// A start on content this program has found sound skips the check; once a file
// changes the check runs again and refuses it.
TEST_F(GameStartBroken, ACheckedFolderIsCheckedAgainOnceAFileChanges) {
    Engine::TempFolder cache;
    // Set before the first start, so the record of the passed check is written to this temporary
    // folder and looked for there by the second start.
    Engine::AppPaths::SetCacheFolder(cache.Path());
    auto sound = StartGame(options, store.get());
    ASSERT_TRUE(sound) << sound.ErrorText();
    // Ends the first session before its content is changed and started again.
    sound.Value().reset();
    // Without a record that holds at this point, the second start would check the folder anyway
    // and the test would not show that a change is noticed.
    ASSERT_TRUE(ContentCheckRecord::InCacheFolder().Holds(content.Path()));
    Write("objects/Unused.json", R"({"name": "Unused", "components": [{"type": "Enemy", "sped": 2}]})");
    auto started = StartGame(options, store.get());
    // Comes before the assertions on the second start, because a failed ASSERT returns at once and
    // would leave later tests with a cache folder that is gone.
    Engine::AppPaths::SetCacheFolder({});
    ASSERT_FALSE(started);
    EXPECT_NE(started.ErrorText().find("field 'sped'"), std::string::npos) << started.ErrorText();
}

}  // namespace
}  // namespace App
