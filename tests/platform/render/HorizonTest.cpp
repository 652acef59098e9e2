#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Horizon.h"

namespace {

using namespace Engine;

struct HorizonCase {
    float pitch;  // degrees down, about X
    float yaw;    // degrees about Y
    float expected;
};

class Horizon : public ::testing::TestWithParam<HorizonCase> {};

// As the camera builds them: left-handed, +Z forward, a portrait picture with 60° of vertical view.
TEST_P(Horizon, LiesWhereALevelLineProjects) {
    const HorizonCase& c = GetParam();
    const Quat rotation = glm::angleAxis(c.yaw * Deg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(c.pitch * Deg2Rad, Vec3(1, 0, 0));
    const Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), Vec3(3.0f, 12.0f, -10.0f)) * glm::mat4_cast(rotation));
    const Mat4 projection = glm::perspectiveLH_NO(60.0f * Deg2Rad, 720.0f / 1280.0f, 0.3f, 1000.0f);
    EXPECT_NEAR(HorizonHeight(projection * view, rotation * Vec3(0, 0, 1)), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Horizon,
                         ::testing::Values(HorizonCase{0.0f, 0.0f, 0.0f},
                                           // Looking down by 10° raises the horizon by tan 10° / tan 30°.
                                           HorizonCase{10.0f, 0.0f, std::tan(10.0f * Deg2Rad) / std::tan(30.0f * Deg2Rad)},
                                           HorizonCase{10.0f, 135.0f, std::tan(10.0f * Deg2Rad) / std::tan(30.0f * Deg2Rad)},
                                           HorizonCase{-20.0f, 0.0f, -std::tan(20.0f * Deg2Rad) / std::tan(30.0f * Deg2Rad)},
                                           // The game's camera looks down past its half view: the horizon is above the picture.
                                           HorizonCase{38.0f, 0.0f, std::tan(38.0f * Deg2Rad) / std::tan(30.0f * Deg2Rad)}),
                         [](const auto& info) { return "Pitch" + std::to_string(static_cast<int>(info.index)); });

TEST(HorizonStraightUpOrDown, IsFarOffThePicture) {
    const Mat4 identity(1.0f);
    EXPECT_GT(HorizonHeight(identity, Vec3(0, -1, 0)), 1000.0f);
    EXPECT_LT(HorizonHeight(identity, Vec3(0, 1, 0)), -1000.0f);
}

}  // namespace
