// The shipped stages' worlds: every stage brings a world (its sky, fog and
// light, the ground around the field and its props); the worlds change as the
// stages go on; nothing a world places stands on the field the runners cross
// or hangs in the air, and the player's warning marker lies flat around its
// feet, also while the player leans into a shot.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"
#include "platform/core/Log.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "platform/render/SceneLook.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Heights (metres) within which a piece counts as standing on the ground at 0:
// its lowest point at most this far above it, its highest at most this far below.
constexpr float GroundSlack = 0.05f;

struct Box3 {
    Vec3 min{1e9f};
    Vec3 max{-1e9f};

    void Add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Add(const Box3& other) {
        if (!other.Empty()) {
            Add(other.min);
            Add(other.max);
        }
    }
    bool Empty() const { return min.x > max.x; }
};

/// The world-space bounds of what `renderer` draws: a primitive's corners, flat
/// meshes (Plane, Disc, Ring) in their own plane.
Box3 DrawnBounds(const MeshRenderer& renderer) {
    Box3 box;
    const std::optional<Primitive> primitive = PrimitiveNamed(renderer.mesh);
    if (!primitive) return box;
    const bool flat = *primitive == Primitive::Plane || *primitive == Primitive::Disc || *primitive == Primitive::Ring;
    const Mat4 model = glm::scale(glm::translate(renderer.GetTransform().LocalToWorldMatrix(), renderer.offset), renderer.size);
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {flat ? 0.0f : -0.5f, flat ? 0.0f : 0.5f})
            for (const float z : {-0.5f, 0.5f}) box.Add(Vec3(model * Vec4(x, y, z, 1.0f)));
    return box;
}

/// The bounds of everything drawn by `object` and below it, shown or not.
Box3 SubtreeBounds(const SceneObject& object) {
    std::vector<MeshRenderer*> renderers;
    object.GetComponentsInChildren<MeshRenderer>(renderers, true);
    Box3 box;
    for (const MeshRenderer* renderer : renderers) box.Add(DrawnBounds(*renderer));
    return box;
}

::testing::AssertionResult OnTheGround(const SceneObject& piece) {
    const Box3 box = SubtreeBounds(piece);
    if (box.Empty()) return ::testing::AssertionSuccess();
    if (box.min.y <= GroundSlack && box.max.y >= -GroundSlack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << piece.Path() << " spans heights " << box.min.y << ".." << box.max.y
                                         << ": it does not stand on the ground";
}

::testing::AssertionResult OffTheField(const MeshRenderer& renderer, const Box3& field) {
    const Box3 box = DrawnBounds(renderer);
    constexpr float Touch = 1e-3f;
    const bool apart = box.max.x <= field.min.x + Touch || box.min.x >= field.max.x - Touch ||
                       box.max.z <= field.min.z + Touch || box.min.z >= field.max.z - Touch;
    if (apart) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << renderer.Object().Path() << " covers x " << box.min.x << ".." << box.max.x
                                         << ", z " << box.min.z << ".." << box.max.z << ": on the field";
}

// The game's own content in a session; each stage of its World is loaded beside the first.
class StageScenery : public ::testing::Test {
protected:
    void SetUp() override {
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.get();
        auto created = Game::GameSession::Create(settings);
        ASSERT_TRUE(created) << created.ErrorText();
        session = std::move(created.Value());
        const std::vector<World*> worlds = session->GetScene().FindObjectsOfType<World>();
        ASSERT_EQ(worlds.size(), 1u);
        stages = worlds.front()->stages;
    }

    SceneObject& Load(const TemplateRef& stage) { return session->GetScene().Instantiate(*stage, Vec3(0.0f), IdentityQuat()); }

    LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
    std::vector<TemplateRef> stages;
};

}  // namespace

TEST_F(StageScenery, EveryStageBringsOneWorldAndTheWorldsChangeEveryFewStages) {
    ASSERT_GE(stages.size(), 4u);
    std::vector<std::tuple<float, float, float>> looks;
    for (const TemplateRef& source : stages) {
        SceneObject& stage = Load(source);
        std::vector<SceneLook*> found;
        stage.GetComponentsInChildren<SceneLook>(found, true);
        ASSERT_EQ(found.size(), 1u) << source->Name() << " needs exactly one world look";
        const Transform* scenery = stage.GetTransform().Find("Scenery");
        ASSERT_NE(scenery, nullptr) << source->Name() << " has no Scenery";
        EXPECT_TRUE(found.front()->GetTransform().IsChildOf(*scenery)) << source->Name() << ": the look comes with its Scenery";
        looks.emplace_back(found.front()->skyTop.r, found.front()->skyTop.g, found.front()->skyTop.b);
    }
    EXPECT_GE(std::set(looks.begin(), looks.end()).size(), 4u) << "at least four worlds across the stages";
    int run = 1;
    for (std::size_t i = 1; i < looks.size(); ++i) {
        run = looks[i] == looks[i - 1] ? run + 1 : 1;
        EXPECT_LE(run, 3) << stages[i]->Name() << " is the fourth stage in a row of one world";
    }
}

TEST_F(StageScenery, PropsStandOnTheGroundBesideTheField) {
    for (const TemplateRef& source : stages) {
        SceneObject& stage = Load(source);
        const Transform* scenery = stage.GetTransform().Find("Scenery");
        ASSERT_NE(scenery, nullptr) << source->Name() << " has no Scenery";
        // The field is the physics ground the runners run on.
        const BoxCollider* ground = stage.GetTransform().Find("Ground")->Object().GetComponent<BoxCollider>();
        ASSERT_NE(ground, nullptr) << source->Name();
        const Box3 field{ground->Center() - ground->Size() * 0.5f, ground->Center() + ground->Size() * 0.5f};
        std::vector<MeshRenderer*> renderers;
        scenery->Object().GetComponentsInChildren<MeshRenderer>(renderers, true);
        EXPECT_GT(renderers.size(), 20u) << source->Name() << ": a world with hardly any props";
        for (const MeshRenderer* renderer : renderers) EXPECT_TRUE(OffTheField(*renderer, field)) << source->Name();
        // Each piece of a group (a tree, a fence, a stretch of ground) stands on the ground as a whole.
        for (const Transform* group : scenery->Children()) {
            for (const Transform* piece : group->Children()) EXPECT_TRUE(OnTheGround(piece->Object())) << source->Name();
        }
    }
}

TEST_F(StageScenery, ThePlayersWarningMarkerLiesFlatAroundItsFeetWhileItAims) {
    for (const TemplateRef& source : stages) {
        SceneObject& stage = Load(source);
        PlayerCtrl* player = stage.GetComponent<Stage>()->playerCtrl.Get();
        ASSERT_NE(player, nullptr) << source->Name();
        const SceneObject* marker = player->warning.Get();
        ASSERT_NE(marker, nullptr) << source->Name() << " has no warning marker";
        // Aiming pitches the player forward and turns it towards the preview.
        player->GetTransform().SetLocalEulerAngles({16.85f, 30.0f, 0.0f});
        const Box3 box = SubtreeBounds(*marker);
        ASSERT_FALSE(box.Empty()) << source->Name() << ": the warning marker draws nothing";
        EXPECT_TRUE(box.min.y >= -GroundSlack && box.max.y <= 2.0f * GroundSlack)
            << source->Name() << ": the marker spans heights " << box.min.y << ".." << box.max.y << ", not flat on the ground";
        const Vec3 feet = player->GetTransform().Position();
        EXPECT_NEAR((box.min.x + box.max.x) * 0.5f, feet.x, 0.1f) << source->Name() << ": the marker is not around the player";
        EXPECT_NEAR((box.min.z + box.max.z) * 0.5f, feet.z, 0.1f) << source->Name() << ": the marker is not around the player";
    }
}

TEST_F(StageScenery, TheLoadedStagesWorldLooksTheSceneInPlay) {
    const std::vector<World*> worlds = session->GetScene().FindObjectsOfType<World>();
    ASSERT_EQ(worlds.size(), 1u);
    for (int frame = 0; frame < 120 && !worlds.front()->currentStage; ++frame) session->Step();
    const SceneObject* stage = worlds.front()->currentStageObject.Get();
    ASSERT_NE(stage, nullptr) << "no stage loaded";
    const SceneLook* look = SceneLook::ActiveOf(session->Context());
    ASSERT_NE(look, nullptr) << "the scene has no look";
    EXPECT_TRUE(look->GetTransform().IsChildOf(stage->GetTransform()))
        << "the look in use is " << look->Object().Path() << ", not the world of " << stage->Name();
}
