// Scene flow and stage waves on small templates built in code.

#include <gtest/gtest.h>

#include "game/enemy/Enemy.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/EnemyStampede.h"
#include "game/stage/Stage.h"
#include "platform/animation/Animator.h"
#include "tests/common/SceneFixture.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;
using namespace Game;

namespace {

TemplateRef RunnerTemplate() {
    auto runner = std::make_shared<Template>("Runner");
    SceneObject& root = runner->CreateObject("Runner");
    root.SetTag("Enemy");
    root.AddComponent<Animator>();
    root.AddComponent<Enemy>();
    return runner;
}

TemplateRef StampedeTemplate(const TemplateRef& runner, int members) {
    auto group = std::make_shared<Template>("Stampede");
    SceneObject& root = group->CreateObject("Stampede");
    root.AddComponent<EnemyStampede>();
    for (int i = 0; i < members; ++i) {
        SceneObject& member = group->CopyObject(*runner->Root(), &root);
        member.GetTransform().SetLocalPosition({static_cast<float>(i % 4), 0.0f, static_cast<float>(i / 4)});
        // Members face the group's back, which the group turns toward the target.
        member.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    return group;
}

// A stage of generators (count, stampede, active) and no player.
struct GenSpec {
    int count;
    bool stampede;
    bool active = true;
    float delay = 0.0f;
};

TemplateRef StageTemplate(const std::string& name, std::initializer_list<GenSpec> gens, int stampedeMembers = 11) {
    TemplateRef runner = RunnerTemplate();
    TemplateRef group = StampedeTemplate(runner, stampedeMembers);
    auto stage = std::make_shared<Template>(name);
    SceneObject& root = stage->CreateObject(name);
    root.AddComponent<Stage>();
    int i = 0;
    for (const GenSpec& spec : gens) {
        SceneObject& object = stage->CreateObject("Gen" + std::to_string(++i), &root);
        object.GetTransform().SetLocalPosition({static_cast<float>(i * 3), 0.0f, 20.0f});
        EnemyGen* gen = object.AddComponent<EnemyGen>();
        gen->enemyCount = spec.count;
        gen->enemyStampede = spec.stampede;
        gen->enemyTemplate = runner;
        gen->enemyStampedeTemplate = group;
        gen->delayTime = spec.delay;
        gen->intervalTime = 0.5f;
        object.SetActive(spec.active);
    }
    return stage;
}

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
        auto screen = [&](const char* name) -> SceneObject& { return scene.CreateObject(name, &uiObject.GetTransform()); };
        ui = uiObject.AddComponent<MainUI>();
        ui->MainScreen = screen("Title").AddComponent<MainScreen>();
        ui->PlayScreen = screen("Play").AddComponent<PlayScreen>();
        ui->FailScreen = screen("Fail").AddComponent<FailScreen>();
        ui->CompleteScreen = screen("Complete").AddComponent<CompleteScreen>();
        ui->Awake();  // its fields were set after creation, as content would have set them before

        victory = &scene.CreateObject("Victory");
        SceneObject& conductorObject = scene.CreateObject("MainScene");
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
                return conductor->Ready() && world->currentStage &&
                       &world->currentStage->Object() == world->currentStageObject.Get();
            },
            120);
    }

    int StageNumber() { return Prefs::GetInt(World::StageNumberKey, 1); }

    Testing::BoundStore store;
    World* world = nullptr;
    MainUI* ui = nullptr;
    MainScene* conductor = nullptr;
    SceneObject* victory = nullptr;
};

}  // namespace

TEST_F(Flow, TotalCountsElevenPerStampedeUnitAndSkipsInactiveGenerators) {
    Build({StageTemplate("S", {{5, false}, {3, false}, {2, true}, {4, false, false}})});
    ASSERT_TRUE(LoadFinished());
    Stage& stage = *world->currentStage;
    EXPECT_EQ(stage.totalEnemyCount, 5 + 3 + 22);
    EXPECT_EQ(stage.enemyGens.size(), 3u);
    stage.Init();
    EXPECT_EQ(stage.totalEnemyCount, 5 + 3 + 22) << "a second Init counts afresh";
    EXPECT_EQ(stage.enemyGens.size(), 3u);
}

TEST_F(Flow, GeneratorsWithACountBelowOneAddNothingAndSpawnNothing) {
    Build({StageTemplate("S", {{2, false}, {-1, false}, {0, true}, {-3, true}})});
    ASSERT_TRUE(LoadFinished());
    Stage& stage = *world->currentStage;
    EXPECT_EQ(stage.totalEnemyCount, 2);
    for (const int i : {1, 2, 3}) EXPECT_EQ(stage.enemyGens[std::size_t(i)]->totalCount, 0) << i;
    conductor->Play();
    Frames(120);
    EXPECT_EQ(stage.enemyGens[0]->enemies.size(), 2u);
    for (const int i : {1, 2, 3}) EXPECT_TRUE(stage.enemyGens[std::size_t(i)]->enemies.empty()) << i;
    EXPECT_EQ(log.Count(LogLevel::Error, "spawns nothing"), 3);
}

TEST_F(Flow, PlayHidesTheTitleAndShowsOnlyThePlayScreen) {
    Build({StageTemplate("S", {{1, false}})});
    ASSERT_TRUE(LoadFinished());
    ASSERT_TRUE(ui->MainScreen->IsShown());
    conductor->Play();
    EXPECT_FALSE(ui->MainScreen->IsShown());
    EXPECT_TRUE(ui->PlayScreen->IsShown());
    EXPECT_FALSE(ui->FailScreen->IsShown());
    EXPECT_FALSE(ui->CompleteScreen->IsShown());
}

TEST_F(Flow, TitleIsHiddenUntilTheFirstLoadIsInitialised) {
    Build({StageTemplate("S", {{1, false}})});
    Frame();
    EXPECT_FALSE(ui->MainScreen->IsShown());
    conductor->Play();  // too early: ignored
    EXPECT_EQ(log.Count(LogLevel::Warning, "MainScene.Play before a stage was loaded"), 1);
    ASSERT_TRUE(LoadFinished());
    EXPECT_TRUE(ui->MainScreen->IsShown());
    EXPECT_FALSE(ui->PlayScreen->IsShown());
}

TEST_F(Flow, CompletingStagesInARowWrapsAround) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}}), StageTemplate("C", {{1, false}})});
    std::vector<int> loaded, saved;
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(LoadFinished());
        loaded.push_back(world->loadedStageNumber);
        SceneObject* previous = world->currentStageObject.Get();
        conductor->Complete();
        saved.push_back(StageNumber());
        EXPECT_TRUE(ui->CompleteScreen->IsShown());
        EXPECT_TRUE(victory->ActiveSelf());
        ui->CompleteScreen->Next();
        EXPECT_FALSE(ui->CompleteScreen->IsShown());
        EXPECT_NE(world->currentStageObject.Get(), previous) << "the next load started at once";
    }
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 1, 2}));
    // Saved as such, not left for the load's fallback to mend.
    EXPECT_EQ(saved, (std::vector<int>{2, 3, 1, 2, 3}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not one of the"), 0);
}

TEST_F(Flow, FailingReplaysTheSameStage) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}})});
    Prefs::SetInt(World::StageNumberKey, 2);
    ASSERT_TRUE(LoadFinished());
    SceneObject* first = world->currentStageObject.Get();
    Ref<SceneObject> firstRef(first);
    conductor->Fail();
    EXPECT_TRUE(ui->FailScreen->IsShown());
    ui->FailScreen->Next();
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, 2);
    EXPECT_EQ(StageNumber(), 2);
    EXPECT_FALSE(firstRef) << "the old stage instance is gone";
}

TEST_F(Flow, SavedNumberOutsideTheListFallsBackToTheFirstStage) {
    for (int saved : {0, 4, -7}) {
        Prefs::SetInt(World::StageNumberKey, saved);
        EXPECT_EQ(StageNumber(), saved);
    }
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}}), StageTemplate("C", {{1, false}})});
    Prefs::SetInt(World::StageNumberKey, 9);
    ASSERT_TRUE(LoadFinished());
    EXPECT_EQ(world->loadedStageNumber, 1);
    EXPECT_EQ(StageNumber(), 1);
    conductor->Complete();
    EXPECT_EQ(StageNumber(), 2) << "completing the fallback stage leads on to stage 2";
}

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
    EXPECT_EQ(StageNumber(), 2) << "a second completion does not advance again";
}

TEST_F(Flow, RecordModeAdvancesWithoutEndScreens) {
    Build({StageTemplate("A", {{1, false}}), StageTemplate("B", {{1, false}})}, true);
    ASSERT_TRUE(LoadFinished());
    conductor->Play();
    conductor->Complete();
    EXPECT_EQ(StageNumber(), 2);
    EXPECT_TRUE(victory->ActiveSelf());
    EXPECT_FALSE(ui->CompleteScreen->IsShown());
    EXPECT_TRUE(ui->PlayScreen->IsShown());
}

TEST_F(Flow, GeneratorsSpawnOnScheduleAndStopWhenTheStageFails) {
    Build({StageTemplate("A", {{3, false, true, 0.0f}, {1, true, true, 5.0f}})});
    ASSERT_TRUE(LoadFinished());
    Stage& stage = *world->currentStage;
    int reported = -1;
    stage.onEnemyCount = [&](int count) { reported = count; };
    conductor->Play();
    EXPECT_EQ(reported, 3 + 11);
    EnemyGen& normal = *stage.enemyGens[0];
    EXPECT_TRUE(normal.enemies.empty());
    Frame();
    EXPECT_EQ(normal.enemies.size(), 1u) << "a delay of 0 spawns on the frame after Play";
    EXPECT_EQ(&normal.enemies[0]->GetTransform().Parent()->Object(), &normal.Object());
    Frames(30);  // 0.5 s later the second
    EXPECT_EQ(normal.enemies.size(), 2u);
    conductor->Fail();
    Frames(600);
    EXPECT_EQ(normal.enemies.size(), 2u) << "no unit after the stage failed";
    EXPECT_TRUE(stage.enemyGens[1]->enemies.empty());
    for (const Ref<Enemy>& enemy : normal.enemies) EXPECT_EQ(enemy->GetComponent<Animator>()->CurrentState(), "Dance");
}

TEST_F(Flow, StampedeMembersAreTurnedAndHandedToTheGenerator) {
    Build({StageTemplate("A", {{1, true}})});
    ASSERT_TRUE(LoadFinished());
    conductor->Play();
    Frame();
    EnemyGen& gen = *world->currentStage->enemyGens[0];
    ASSERT_EQ(gen.enemies.size(), 11u);
    for (const Ref<Enemy>& member : gen.enemies) {
        EXPECT_EQ(&member->GetTransform().Parent()->Object(), &gen.Object());
        EXPECT_FLOAT_EQ(member->speed, gen.speed);
    }
    // The generator stands at (3, 0, 20) and the stage has no player, so the
    // target is the origin: the members run along -z and a little -x.
    const Vec3 direction = gen.enemies[0]->direction;
    EXPECT_LT(direction.z, -0.9f);
    EXPECT_LT(direction.x, 0.0f);
}
