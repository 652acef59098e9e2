// The game's feedback, drawn only, in the real game: dust and chunks where a
// shot lands, a runner tumbling as it drops and popping when it is counted,
// and a short shake of the camera when the player is caught.

#include <gtest/gtest.h>

#include <vector>

#include "game/enemy/Enemy.h"
#include "game/enemy/FallEffects.h"
#include "game/player/CameraShake.h"
#include "platform/draw/Figure.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view/Camera.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class JuiceInTheGame : public Testing::SessionFixture {
protected:
    /// The single bursts (not the looping confetti) alive in the scene.
    std::vector<ParticleBurst*> SingleBursts() {
        std::vector<ParticleBurst*> found;
        for (ParticleBurst* burst : session->GetScene().FindObjectsOfType<ParticleBurst>()) {
            if (!burst->loop && burst->Object().ActiveInHierarchy()) found.push_back(burst);
        }
        return found;
    }

    /// The single burst whose object has no parent (a whole effect) nearest to `point`; nullptr when none.
    ParticleBurst* EffectNear(const Vec3& point, float reach) {
        for (ParticleBurst* burst : SingleBursts()) {
            const Transform& t = burst->GetTransform();
            if (!t.Parent() && glm::distance(t.Position(), point) <= reach) return burst;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(JuiceInTheGame, AShotThrowsDustAndChunksWhereItLandsThatClearAway) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(SingleBursts().empty());
    ASSERT_NO_FATAL_FAILURE(Shoot({1.0f, 0.0f, 10.0f}, 1));
    // The bullet flies to 3 units beyond the aimed point.
    const Vec3 landing(1.0f, 0.0f, 13.0f);
    ASSERT_TRUE(StepUntil([&] { return !SingleBursts().empty(); }, 120));
    // One bullet step (under 1 unit) of reach around the target point.
    const ParticleBurst* impact = EffectNear(landing, 1.0f);
    ASSERT_NE(impact, nullptr) << "no burst at the landing point";
    EXPECT_EQ(impact->GetTransform().Position().y, 0.0f) << "on the ground";
    EXPECT_FALSE(impact->Particles().empty());
    ASSERT_TRUE(StepUntil([&] { return SingleBursts().empty(); }, 120)) << "the burst stays";
}

TEST_F(JuiceInTheGame, ARunnerTumblesOnlyOnceItDropsAndPopsWhereItWentInWhenCounted) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    // The runners of the first stage come straight down the middle: a full
    // hole at z = 9 takes them.
    ASSERT_NO_FATAL_FAILURE(Shoot({0.0f, 0.0f, 6.0f}, 150));
    FallEffects* faller = nullptr;
    const auto findFaller = [&] {
        for (FallEffects* effects : session->GetScene().FindObjectsOfType<FallEffects>()) {
            const float height = effects->GetTransform().Position().y;
            const Quat spin = effects->GetComponent<Figure>()->spin;
            if (height >= Enemy::FallingHeight) {
                EXPECT_FALSE(effects->Tumbling());
                EXPECT_EQ(spin, IdentityQuat()) << "a runner on its feet does not spin";
            } else if (!faller) {
                faller = effects;
            }
        }
        return faller != nullptr;
    };
    ASSERT_TRUE(StepUntil(findFaller, 60 * 30));
    const Figure& figure = *faller->GetComponent<Figure>();
    const Rigidbody& body = *faller->GetComponent<Rigidbody>();
    Frames(1);
    EXPECT_TRUE(faller->Tumbling());
    const Quat first = figure.spin;
    EXPECT_NE(first, IdentityQuat());
    Frames(1);
    EXPECT_NE(figure.spin, first) << "the spin goes on";
    EXPECT_EQ(faller->GetTransform().Rotation(), body.Rotation()) << "only the drawing turns";

    const Enemy& enemy = *faller->GetComponent<Enemy>();
    ASSERT_TRUE(StepUntil([&] { return enemy.Counted(); }, 120));
    EXPECT_TRUE(faller->Popped());
    const Vec3 at = faller->GetTransform().Position();
    const ParticleBurst* pop = EffectNear({at.x, 0.0f, at.z}, 0.01f);
    ASSERT_NE(pop, nullptr) << "no pop where the runner went in";
    EXPECT_FALSE(pop->Particles().empty());
}

TEST_F(JuiceInTheGame, ACaughtPlayerShakesTheCameraForAFifthOfASecondThenItStandsWhereItStood) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    Camera& camera = *Camera::MainOf(session->Context());
    const CameraShake* shake = camera.GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->duration, 0.2f);
    const Vec3 rest = camera.GetTransform().Position();
    const Quat turn = camera.GetTransform().Rotation();
    ASSERT_TRUE(StepUntil([&] { return Player().isDead; }, 60 * 60));
    EXPECT_TRUE(shake->Shaking());
    // 0.2 s at 60 frames a second: 12 frames.
    float largest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        const float offset = glm::distance(camera.GetTransform().Position(), rest);
        EXPECT_LE(offset, 2.0f * shake->amplitude) << "a small shake";
        largest = std::max(largest, offset);
    }
    EXPECT_TRUE(shake->Shaking());
    EXPECT_GT(largest, 0.2f * shake->amplitude) << "the camera moved";
    Frames(4);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(camera.GetTransform().Position(), rest);
    EXPECT_EQ(camera.GetTransform().Rotation(), turn);
}
