// Scene flow: the title, play and end screens, and which stage is loaded and
// saved, on small stage templates built in code.

#include <gtest/gtest.h>

#include <vector>

#include "framework/services/SaveDataManager.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "platform/storage/Prefs.h"
#include "tests/common/CaseName.h"
#include "tests/common/SceneFixture.h"
#include "tests/common/StoreFixture.h"
#include "tests/game/common/StageTemplates.h"

using namespace Engine;
using namespace Game;
using Testing::StageTemplate;

namespace {

// Wires a World, a MainUI with its four screens and a MainScene by hand, then plays through stages
// by calling Play, Complete, Fail and the end screens' Next. Build only starts things off: a test
// has to step through LoadFinished before it can play or end a stage. Results are read from the
// screens' visibility, the loaded stage number and the stage number kept in Prefs. A saved number
// or list length that a case needs is therefore written before the load runs. The parameterised
// fixtures cover saves that don't match the stage list.
class Flow : public Testing::SceneFixture {
protected:
    // World with its anchor, a conductor and screens (no UI toolkit needed:
    // screens are shown and hidden by activation).
    void Build(std::vector<TemplateRef> stages, bool recordMode = false) {
        SceneObject& worldObject = scene.CreateObject("World");
        scene.CreateObject("StageAnchor", &worldObject.GetTransform());
        world = worldObject.AddComponent<World>();
        world->stages = std::move(stages);

        SceneObject& uiObject = scene.CreateObject("UI");
        // The return type is spelled out because a lambda's deduced type would drop the reference
        // and ask for a copy of the object.
        auto screen = [&](const char* name) -> SceneObject& { return scene.CreateObject(name, &uiObject.GetTransform()); };
        ui = uiObject.AddComponent<MainUI>();
        ui->MainScreen = screen("Title").AddComponent<MainScreen>();
        ui->PlayScreen = screen("Play").AddComponent<PlayScreen>();
        ui->FailScreen = screen("Fail").AddComponent<FailScreen>();
        ui->CompleteScreen = screen("Complete").AddComponent<CompleteScreen>();
        ui->Awake();  // its fields were set after creation, as content would have set them before

        victory = &scene.CreateObject("Victory");
        SceneObject& conductorObject = scene.CreateObject("MainScene");
        // Kept inactive while the fields below are filled in, so the component first wakes with
        // its world, screens and effect in place.
        conductorObject.SetActive(false);
        conductor = conductorObject.AddComponent<MainScene>();
        conductor->world = world;
        conductor->mainUI = ui;
        conductor->victoryEffect = victory;
        conductor->recordMode = recordMode;
        conductorObject.SetActive(true);
    }

    // Steps until the load that is under way has run its Init.
    bool LoadFinished() {
        return loop.StepUntil(
            [&] {
                // After a Next the stage object is already the new one while currentStage may
                // still be the old stage's component. Comparing the component's owner with the
                // current object keeps the wait from ending on the old stage.
                return conductor->Ready() && world->currentStage &&
                       &world->currentStage->Object() == world->currentStageObject.Get();
            },
            120);
    }

    // A missing key reads as 1, so a result of 1 alone doesn't show that anything was saved.
    int StageNumber() { return Prefs::GetInt(World::StageNumberKey, 1); }

    Testing::ContextStore store{context};
    World* world = nullptr;
    MainUI* ui = nullptr;
    MainScene* conductor = nullptr;
    SceneObject* victory = nullptr;
};

// A saved stage number that names none of the three stages.
struct SavedCase {
    const char* name;
    int saved;
};
class FlowSavedOutside : public Flow, public ::testing::WithParamInterface<SavedCase> {};

// A save from a shorter stage list meeting a longer one. A save made before the
// list length was stored carries no length: the list then had FirstStageCount stages.
struct LongerListCase {
    const char* name;
    int saved;         // 0: no stage number saved
    int savedCount;    // 0: no list length saved
    int experience;
    int loaded;
    int next;          // the stage saved once the loaded one is won
};
class FlowLongerList : public Flow, public ::testing::WithParamInterface<LongerListCase> {};

}  // namespace

TEST_F(Flow, PlayHidesTheTitleAndShowsOnlyThePlayScreenWithTheStagesTotal) {
    // The plain group adds its own 2, while the flagged group of 1 adds 11. The expected total of
    // 13 thus differs from the 3 listed here, and a count that ignored the flag would show.
    Build({StageTemplate("S", {{2, false}, {1, true}})});
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->currentStage->totalEnemyCount, 2 + 11) << "the load counted the stage's enemies";
    // The title has to be up before Play, or finding it hidden afterwards would prove nothing.
    ASSERT_TRUE(ui->MainScreen->IsShown());
    conductor->Play();
    EXPECT_FALSE(ui->MainScreen->IsShown());
    EXPECT_TRUE(ui->PlayScreen->IsShown());
    EXPECT_FALSE(ui->FailScreen->IsShown());
    EXPECT_FALSE(ui->CompleteScreen->IsShown());
    EXPECT_EQ(ui->PlayScreen->totalEnemyCount, 2 + 11);
}

TEST_F(Flow, TitleIsHiddenUntilTheFirstLoadIsInitialised) {
    Build({StageTemplate("S", {{1, false}})});
    Frame();
    EXPECT_FALSE(ui->MainScreen->IsShown());
    conductor->Play();  // too early: ignored
    EXPECT_EQ(log.Count(LogLevel::Warning, "MainScene.Play before a stage was loaded"), 1);
    ASSERT_TRUE(LoadFinished());
    EXPECT_TRUE(ui->MainScreen->IsShown());
    // The early Play isn't kept for later either: once the load is done the title waits for a new
    // one.
    EXPECT_FALSE(ui->PlayScreen->IsShown());
}

TEST_F(Flow, CompletingStagesInARowWrapsAround) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}}), StageTemplate("C", {{1, false}})});
    std::vector<int> loaded, saved;
    // Five rounds over three stages pass the end of the list once and go on to stage 2 again, so
    // the step after the wrap is covered too.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(LoadFinished());
        loaded.push_back(world->loadedStageNumber);
        SceneObject* previous = world->currentStageObject.Get();
        conductor->Complete();
        // Read before Next, which shows that completing the stage saves the following number, not
        // the load after it.
        saved.push_back(StageNumber());
        EXPECT_TRUE(ui->CompleteScreen->IsShown());
        EXPECT_TRUE(victory->ActiveSelf());
        // Next hides the screen and replaces the stage object within the call. LoadFinished in the
        // next round relies on this, as it would otherwise accept the stage just played.
        ui->CompleteScreen->Next();
        EXPECT_FALSE(ui->CompleteScreen->IsShown());
        EXPECT_NE(world->currentStageObject.Get(), previous) << "the next load started at once";
    }
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 1, 2}));
    // Saved as such, not left for the load's fallback to mend.
    EXPECT_EQ(saved, (std::vector<int>{2, 3, 1, 2, 3}));
    // Saving 4 after stage 3 would also lead to stage 1, but only by way of the load's fallback.
    // No such warning means that every number loaded was a valid one.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not one of the"), 0);
}

TEST_F(Flow, FailingReplaysTheSameStage) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}})});
    // Stage 2 of 2 tells the outcomes apart: a replay stays at 2, while an advance would wrap to 1
    // and a fresh start would give 1 as well.
    Prefs::SetInt(World::StageNumberKey, 2);
    ASSERT_TRUE(LoadFinished());
    SceneObject* first = world->currentStageObject.Get();
    // The Ref turns false once its object is destroyed, which the raw pointer could not show.
    Ref<SceneObject> firstRef(first);
    conductor->Fail();
    EXPECT_TRUE(ui->FailScreen->IsShown());
    ui->FailScreen->Next();
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, 2);
    EXPECT_EQ(StageNumber(), 2);
    EXPECT_FALSE(firstRef) << "the old stage instance is gone";
}

TEST_P(FlowSavedOutside, FallsBackToTheFirstStage) {
    Prefs::SetInt(World::StageNumberKey, GetParam().saved);
    // The store must hand back the bad number unchanged, so that the correction seen below can
    // only come from the load.
    ASSERT_EQ(StageNumber(), GetParam().saved) << "the store keeps it as it is";
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}}), StageTemplate("C", {{1, false}})});
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, 1);
    // The fallback is written back to the store as well, so the bad number doesn't outlive the
    // load.
    EXPECT_EQ(StageNumber(), 1);
    conductor->Complete();
    // The advance counts from the stage that was loaded: a saved 9 leads to 1 and then to 2, not
    // to 10.
    EXPECT_EQ(StageNumber(), 2) << "completing the fallback stage leads on to stage 2";
}

// With three stages the valid numbers are 1 to 3, so 0 and 4 are the nearest misses on either
// side.
INSTANTIATE_TEST_SUITE_P(Numbers, FlowSavedOutside,
                         ::testing::Values(SavedCase{"Zero", 0}, SavedCase{"OnePastTheLast", 4},
                                           SavedCase{"FarPastTheLast", 9}, SavedCase{"Negative", -7}),
                         Testing::CaseName());

TEST_P(FlowLongerList, GoesOnWhereTheShorterListLeftOff) {
    const LongerListCase& c = GetParam();
    // A 0 in the table leaves the key out altogether, which is not the same as storing 0: a
    // missing length stands for a list of FirstStageCount stages.
    if (c.saved) Prefs::SetInt(World::StageNumberKey, c.saved);
    if (c.savedCount) Prefs::SetInt(World::StageCountKey, c.savedCount);
    Quorvel::Standard::SaveDataManager::SetExp(c.experience);
    std::vector<TemplateRef> stages;
    // Two stages more than the first list, 12 in all, and numbered from 1 as the saved numbers
    // are.
    for (int i = 1; i <= World::FirstStageCount + 2; ++i) stages.push_back(StageTemplate("S" + std::to_string(i), {{1, false}}));
    Build(std::move(stages));
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, c.loaded);
    // The number is corrected in the store at load time, so quitting before the win doesn't lose
    // the step from 1 to 11.
    EXPECT_EQ(StageNumber(), c.loaded) << "the stage played is the one saved";
    conductor->Complete();
    EXPECT_EQ(StageNumber(), c.next);
    EXPECT_EQ(Prefs::GetInt(World::StageCountKey, 0), World::FirstStageCount + 2) << "saved with the length of this list";
    ui->CompleteScreen->Next();
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, c.next);
}

// A saved 1 can mean a finished list that wrapped or a player at the start, and experience
// decides. With 250 and no length it goes on at 11, with a stored length of 6 at 7, and with no
// experience it stays at 1. A stored length of 12 matches this list, so nothing was added and the
// wrap to 1 stands. Numbers inside the old list, such as 4 or 10, are played as they are.
INSTANTIATE_TEST_SUITE_P(Saves, FlowLongerList,
                         ::testing::Values(LongerListCase{"FinishedTheShorterList", 1, 0, 250, 11, 12},
                                           LongerListCase{"AtItsLastStage", 10, 0, 250, 10, 11},
                                           LongerListCase{"HalfwayThrough", 4, 0, 100, 4, 5},
                                           LongerListCase{"NeverPlayed", 0, 0, 0, 1, 2},
                                           LongerListCase{"AtTheFirstStageWithNothingWon", 1, 0, 0, 1, 2},
                                           LongerListCase{"FinishedAStoredShorterList", 1, 6, 250, 7, 8},
                                           LongerListCase{"FinishedThisList", 1, 12, 250, 1, 2}),
                         Testing::CaseName());

TEST_F(Flow, OnlyTheFirstEndOfAStageCounts) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}})});
    ASSERT_TRUE(LoadFinished());
    // The player dies in the frame the last enemy falls: the completion came first.
    conductor->Complete();
    conductor->Fail();
    EXPECT_TRUE(ui->CompleteScreen->IsShown());
    EXPECT_FALSE(ui->FailScreen->IsShown());
    EXPECT_EQ(StageNumber(), 2);
    conductor->Complete();
    // With two stages a second advance would wrap from 2 back to 1, so it could not go unnoticed.
    EXPECT_EQ(StageNumber(), 2) << "a second completion does not advance again";
}

TEST_F(Flow, RecordModeAdvancesWithoutEndScreens) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}})}, true);
    ASSERT_TRUE(LoadFinished());
    // Play comes first so that the play screen is up, and its still being up at the end shows that
    // the completion left the screens alone.
    conductor->Play();
    conductor->Complete();
    EXPECT_EQ(StageNumber(), 2);
    EXPECT_TRUE(victory->ActiveSelf());
    EXPECT_FALSE(ui->CompleteScreen->IsShown());
    EXPECT_TRUE(ui->PlayScreen->IsShown());
}

