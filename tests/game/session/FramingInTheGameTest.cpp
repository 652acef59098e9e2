// The game's camera frames every stage's field on a screen of each class: the
// player stands fully visible in the lower fifth with little ground under its
// feet, the runners appear in the upper fifth, on the screen, and (on the
// standard 720 x 1280 screen) tall enough to read. The points are projected
// through the scene's own main camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/enemy/Enemy.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/session/GameSession.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/EnemyStampede.h"
#include "platform/draw/Figure.h"
#include "platform/view/Camera.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;
using namespace Game;

namespace {

struct ScreenCase {
    std::string name;
    int width;
    int height;
    /// Whether the runners' height on screen is held to MinRunnerPixels here.
    bool checkRunnerPixels;
};

// Shares of the screen height, measured from the bottom edge.
constexpr float PlayerTop = 0.2f;
constexpr float GroundUnderPlayer = 0.1f;
constexpr float SpawnLineBottom = 0.8f;
constexpr float MinRunnerPixels = 48.0f;

// A figure standing at `feet`: its feet and head on the screen, in pixels.
struct Upright {
    Vec3 feet;
    Vec3 head;
};

// Upright height of the figure on `object`, in world units.
float FigureHeight(const SceneObject& object) {
    const Figure* figure = object.GetComponent<Figure>();
    return figure ? figure->height * object.GetTransform().LossyScale().y : 0.0f;
}

class Framing : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.get();
        settings.screenWidth = GetParam().width;
        settings.screenHeight = GetParam().height;
        auto created = GameSession::Create(settings);
        ASSERT_TRUE(created) << created.ErrorText();
        session = std::move(created.Value());
        session->Step();
        camera = Camera::MainOf(session->Context());
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(session->Conductor(), nullptr);
        world = session->Conductor()->world.Get();
        ASSERT_NE(world, nullptr);
        ASSERT_FALSE(world->stages.empty());
    }

    Upright Project(const Vec3& feet, float height) const {
        return {camera->WorldToScreenPoint(feet), camera->WorldToScreenPoint(feet + Vec3(0.0f, height, 0.0f))};
    }

    // Where the units of `generator` appear: the generator's own point for
    // single runners; each member's place for a stampede group, taken from
    // the group itself turned toward `target` as it is at spawn.
    std::vector<Vec3> SpawnPoints(const EnemyGen& generator, const Vec3& position, const Vec3& target) {
        if (!generator.enemyStampede || !generator.enemyStampedeTemplate) return {position};
        Scene& scene = session->GetScene();
        SceneObject& group = scene.Instantiate(*generator.enemyStampedeTemplate, position, IdentityQuat());
        std::vector<Ref<Enemy>> members;
        group.GetComponent<EnemyStampede>()->Init(position, target, group.GetTransform(), members);
        std::vector<Vec3> points;
        for (const Ref<Enemy>& member : members) points.push_back(member->GetTransform().Position());
        scene.DestroyImmediate(group);
        return points;
    }

    Testing::TempStore store;
    std::unique_ptr<GameSession> session;
    Camera* camera = nullptr;
    World* world = nullptr;
};

TEST_P(Framing, EveryStageShowsThePlayerLowAndTheRunnersHighAndLargeEnough) {
    const float width = static_cast<float>(GetParam().width);
    const float height = static_cast<float>(GetParam().height);
    float smallestRunner = height;
    for (std::size_t i = 0; i < world->stages.size(); ++i) {
        const SceneObject* stage = world->stages[i]->Root();
        ASSERT_NE(stage, nullptr);
        SCOPED_TRACE("stage " + std::to_string(i + 1));
        const Transform* playerObject = nullptr;
        std::vector<const EnemyGen*> generators;
        for (const Transform* child : stage->GetTransform().Children()) {
            if (child->Object().GetComponent<PlayerCtrl>()) playerObject = child;
            if (const EnemyGen* generator = child->Object().GetComponent<EnemyGen>()) generators.push_back(generator);
        }
        ASSERT_NE(playerObject, nullptr);
        ASSERT_FALSE(generators.empty());

        // A stage is placed under the world's stage anchor, its first child.
        const Transform* anchor = world->GetTransform().GetChild(0);
        ASSERT_NE(anchor, nullptr);
        const Vec3 playerFeet = anchor->TransformPoint(playerObject->LocalPosition());
        const Upright player = Project(playerFeet, FigureHeight(playerObject->Object()));
        EXPECT_GE(player.feet.y, 0.0f) << "the player's feet are below the screen";
        EXPECT_LE(player.feet.y, GroundUnderPlayer * height) << "too much empty ground under the player";
        EXPECT_LE(player.head.y, PlayerTop * height) << "the player reaches above the lower fifth";
        EXPECT_GT(player.feet.x, 0.0f);
        EXPECT_LT(player.feet.x, width);

        for (const EnemyGen* generator : generators) {
            ASSERT_TRUE(generator->enemyTemplate && generator->enemyTemplate->Root());
            const float runnerHeight = FigureHeight(*generator->enemyTemplate->Root());
            ASSERT_GT(runnerHeight, 0.0f);
            for (const Vec3& spawn : SpawnPoints(*generator, anchor->TransformPoint(generator->GetTransform().LocalPosition()), playerFeet)) {
                SCOPED_TRACE(generator->Object().Name());
                const Upright runner = Project(spawn, runnerHeight);
                EXPECT_GE(runner.feet.y, SpawnLineBottom * height) << "a runner appears below the upper fifth";
                EXPECT_LE(runner.head.y, height) << "a runner appears above the screen";
                EXPECT_GE(runner.feet.x, 0.0f) << "a runner appears left of the screen";
                EXPECT_LE(runner.feet.x, width) << "a runner appears right of the screen";
                smallestRunner = std::min(smallestRunner, runner.head.y - runner.feet.y);
            }
        }
    }
    if (GetParam().checkRunnerPixels) {
        EXPECT_GE(smallestRunner, MinRunnerPixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Framing,
                         ::testing::Values(ScreenCase{"Standard720x1280", 720, 1280, true},
                                           ScreenCase{"Galaxy1080x2340", 1080, 2340, false},
                                           ScreenCase{"GalaxyTab1200x1920", 1200, 1920, false},
                                           ScreenCase{"Ipad1536x2048", 1536, 2048, false}),
                         Testing::CaseName{});

}  // namespace
