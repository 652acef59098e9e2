// A stage's enemy total and its generators' waves, on small stage templates
// built in code and started by hand as the conductor starts them.

#include <gtest/gtest.h>

#include "game/enemy/Enemy.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/Stage.h"
#include "platform/animation/Animator.h"
#include "tests/common/SceneFixture.h"
#include "tests/game/common/StageTemplates.h"

using namespace Engine;
using namespace Game;
using Testing::StageTemplate;

namespace {

class StageTest : public Testing::SceneFixture {
protected:
    // An instance of `source`, initialised as a load initialises it.
    Stage& Load(const TemplateRef& source) {
        Stage& stage = *scene.Instantiate(*source, Vec3(0.0f), IdentityQuat()).GetComponent<Stage>();
        stage.Init();
        return stage;
    }
};

}  // namespace

TEST_F(StageTest, TotalCountsElevenPerStampedeUnitAndSkipsInactiveGenerators) {
    Stage& stage = Load(StageTemplate("S", {{5, false}, {3, false}, {2, true}, {4, false, false}}));
    EXPECT_EQ(stage.totalEnemyCount, 5 + 3 + 22);
    EXPECT_EQ(stage.enemyGens.size(), 3u);
    stage.Init();
    EXPECT_EQ(stage.totalEnemyCount, 5 + 3 + 22) << "a second Init counts afresh";
    EXPECT_EQ(stage.enemyGens.size(), 3u);
}

TEST_F(StageTest, GeneratorsWithACountBelowOneAddNothingAndSpawnNothing) {
    Stage& stage = Load(StageTemplate("S", {{2, false}, {-1, false}, {0, true}, {-3, true}}));
    EXPECT_EQ(stage.totalEnemyCount, 2);
    for (const int i : {1, 2, 3}) EXPECT_EQ(stage.enemyGens[std::size_t(i)]->totalCount, 0) << i;
    stage.Play();
    Frames(120);
    EXPECT_EQ(stage.enemyGens[0]->enemies.size(), 2u);
    for (const int i : {1, 2, 3}) EXPECT_TRUE(stage.enemyGens[std::size_t(i)]->enemies.empty()) << i;
    EXPECT_EQ(log.Count(LogLevel::Error, "spawns nothing"), 3);
}

TEST_F(StageTest, GeneratorsSpawnOnScheduleAndStopWhenTheStageFails) {
    Stage& stage = Load(StageTemplate("A", {{3, false, true, 0.0f}, {1, true, true, 5.0f}}));
    int reported = -1;
    stage.onEnemyCount = [&](int count) { reported = count; };
    stage.Play();
    EXPECT_EQ(reported, 3 + 11);
    EnemyGen& normal = *stage.enemyGens[0];
    EXPECT_TRUE(normal.enemies.empty());
    Frame();
    EXPECT_EQ(normal.enemies.size(), 1u) << "a delay of 0 spawns on the frame after Play";
    EXPECT_EQ(&normal.enemies[0]->GetTransform().Parent()->Object(), &normal.Object());
    Frames(30);  // 0.5 s later the second
    EXPECT_EQ(normal.enemies.size(), 2u);
    stage.Fail();
    Frames(600);
    EXPECT_EQ(normal.enemies.size(), 2u) << "no unit after the stage failed";
    EXPECT_TRUE(stage.enemyGens[1]->enemies.empty());
    for (const Ref<Enemy>& enemy : normal.enemies) EXPECT_EQ(enemy->GetComponent<Animator>()->CurrentState(), "Dance");
}

TEST_F(StageTest, SingleRunnersTakeTheirGeneratorsSpeed) {
    Stage& stage = Load(StageTemplate("A", {{2, false}, {1, false}}));
    // Neither the runners' own default nor the generators' default.
    stage.enemyGens[0]->speed = 7.5f;
    stage.enemyGens[1]->speed = 0.5f;
    stage.Play();
    Frames(31);
    ASSERT_EQ(stage.enemyGens[0]->enemies.size(), 2u);
    ASSERT_EQ(stage.enemyGens[1]->enemies.size(), 1u);
    for (const Ref<Enemy>& runner : stage.enemyGens[0]->enemies) EXPECT_FLOAT_EQ(runner->speed, 7.5f);
    EXPECT_FLOAT_EQ(stage.enemyGens[1]->enemies[0]->speed, 0.5f);
}

TEST_F(StageTest, StampedeMembersAreTurnedAndHandedToTheGenerator) {
    Stage& stage = Load(StageTemplate("A", {{1, true}}));
    stage.enemyGens[0]->speed = 6.0f;
    stage.Play();
    Frame();
    EnemyGen& gen = *stage.enemyGens[0];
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
