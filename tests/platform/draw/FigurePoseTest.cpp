/*
 * Checks the boxes that PoseFigure lays out for a state, a time and a figure height. Each test
 * builds its poses afresh, pushes points of the parts' unit boxes through their model matrices and
 * compares where they land. A table of cases covers the overall height range, while single tests
 * cover limb directions, tumbling, cycle offset and eye placement. No state is shared, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/FigurePose.h"

namespace {

using namespace Engine;

// A w of 1 lets the matrix's translation act on the point. The result drops w without dividing by
// it, which suits affine matrices but not a perspective one.
Vec3 Apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

/// Lowest and highest points of the pose's parts (corners of each part's unit box).
std::pair<float, float> HeightRange(const FigurePose& pose) {
    // The start values lie far outside any figure here, so the first corner replaces both; a pose
    // with no parts would return them unchanged and fail the range cases.
    float low = 1e9f, high = -1e9f;
    for (const FigurePart& part : pose.parts) {
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, 0.5f}) {
                for (float z : {-0.5f, 0.5f}) {
                    // A turned box can have any of its corners lowest or highest, so all eight are
                    // tried.
                    const float h = Apply(part.model, {x, y, z}).y;
                    low = std::min(low, h);
                    high = std::max(high, h);
                }
            }
        }
    }
    return {low, high};
}

/// The far end of a limb (hand or foot).
Vec3 LimbEnd(const FigurePose& pose, FigurePartName limb) { return Apply(pose.Part(limb).model, {0.0f, -0.5f, 0.0f}); }

struct RangeCase {
    std::string state;
    float time;
    float height;
    float lowest;   // expected range of the figure's height, +- tolerance
    float highest;
    float tolerance;
};

class FigurePoseRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FigurePoseRange, StandsLiesOrHopsWhereExpected) {
    const RangeCase& c = GetParam();
    const auto [low, high] = HeightRange(PoseFigure(c.state, c.time, c.height));
    EXPECT_NEAR(low, c.lowest, c.tolerance);
    EXPECT_NEAR(high, c.highest, c.tolerance);
}

// Idle appears twice and test names must be unique, so the index is appended: Idle0, Idle1,
// Unknown2, Death3, Dance4.
INSTANTIATE_TEST_SUITE_P(States, FigurePoseRange,
                         ::testing::Values(RangeCase{"Idle", 0.0f, 1.0f, 0.0f, 1.0f, 0.03f},
                                           RangeCase{"Idle", 0.0f, 1.8f, 0.0f, 1.8f, 0.05f},
                                           RangeCase{"Unknown", 0.0f, 1.0f, 0.0f, 1.0f, 0.03f},
                                           // Lying on its back once the fall is over.
                                           RangeCase{"Death", 2.0f, 1.0f, 0.0f, 0.3f, 0.15f},
                                           // At the top of a hop: feet off the ground.
                                           RangeCase{"Dance", 1.0f / (4.0f * 1.4f), 1.0f, 0.1f, 1.15f, 0.06f}),
                         [](const auto& info) { return info.param.state + std::to_string(info.index); });

TEST(FigurePose, RunSwingsLegsAndArmsInOppositeDirections) {
    // A quarter of a cycle at 1.7 cycles per second, about 0.147 s, is where a sine that starts at
    // zero peaks.
    const FigurePose pose = PoseFigure("Run", 1.0f / (4.0f * 1.7f), 1.0f);  // at the widest stride
    const float leftFoot = LimbEnd(pose, FigurePartName::LeftLeg).z, rightFoot = LimbEnd(pose, FigurePartName::RightLeg).z;
    const float leftHand = LimbEnd(pose, FigurePartName::LeftArm).z;
    EXPECT_LT(leftFoot * rightFoot, 0.0f) << "one foot ahead, one behind";
    EXPECT_LT(leftFoot * leftHand, 0.0f) << "an arm swings against the leg on its side";
}

TEST(FigurePose, FallingRaisesBothArmsAboveTheHead) {
    const FigurePose pose = PoseFigure("Falling", 0.0f, 1.0f);
    const float head = Apply(pose.Part(FigurePartName::Head).model, Vec3(0.0f)).y;
    EXPECT_GT(LimbEnd(pose, FigurePartName::LeftArm).y, head);
    EXPECT_GT(LimbEnd(pose, FigurePartName::RightArm).y, head);
}

TEST(FigurePose, FallingTumbles) {
    const Vec3 before = Apply(PoseFigure("Falling", 0.0f, 1.0f).Part(FigurePartName::Head).model, Vec3(0.0f));
    const Vec3 later = Apply(PoseFigure("Falling", 0.6f, 1.0f).Part(FigurePartName::Head).model, Vec3(0.0f));
    EXPECT_GT(glm::distance(before, later), 0.3f);
}

TEST(FigurePose, ShotHoldsTheArmsForward) {
    const FigurePose pose = PoseFigure("Shot", 1.0f, 1.0f);
    EXPECT_GT(LimbEnd(pose, FigurePartName::LeftArm).z, 0.25f);
    EXPECT_GT(LimbEnd(pose, FigurePartName::RightArm).z, 0.25f);
}

// Both poses share the same time, so only the last argument, a fraction of a cycle, can move the
// foot: 0.25 + 0.5 gives 0.75, the opposite peak of a sine.
TEST(FigurePose, CycleOffsetPutsACrowdOutOfStep) {
    const float stride = 1.0f / (4.0f * 1.7f);
    const Vec3 a = LimbEnd(PoseFigure("Run", stride, 1.0f, 0.0f), FigurePartName::LeftLeg);
    const Vec3 b = LimbEnd(PoseFigure("Run", stride, 1.0f, 0.5f), FigurePartName::LeftLeg);
    EXPECT_GT(glm::distance(a, b), 0.2f) << "half a cycle apart: the legs are swapped";
}

// The figure faces +z with its left side at negative x, the same forward direction that the Shot
// test relies on.
TEST(FigurePose, EyesAreOnTheFrontOfTheHead) {
    const FigurePose pose = PoseFigure("Idle", 0.0f, 1.0f);
    const Vec3 head = Apply(pose.Part(FigurePartName::Head).model, Vec3(0.0f));
    EXPECT_GT(Apply(pose.Part(FigurePartName::LeftEye).model, Vec3(0.0f)).z, head.z);
    EXPECT_LT(Apply(pose.Part(FigurePartName::LeftEye).model, Vec3(0.0f)).x, 0.0f);
    EXPECT_GT(Apply(pose.Part(FigurePartName::RightEye).model, Vec3(0.0f)).x, 0.0f);
}

}  // namespace
