#pragma once
// A stage as a game developer would write it, shared by BM_StageScenario and
// its bare-Bullet twin. Two grounds lie on each other with their tops at
// height 0: a 260 x 1 x 260 box and a flat holed mesh of the same square
// (its outline split into 10 points a side, so the tessellator fans the
// 32-gon hole of radius 2 out to 40 points: 72 triangles). A cylinder trigger
// of radius 2.2 stands over the hole. Every 30 frames the hole moves to a
// place drawn from a linear congruential generator (seed 12345), the holed
// mesh is rebuilt and the trigger follows. N runners (0.6 x 1 x 0.6 boxes of
// 1 kg that cannot turn, their origin at their feet) stand in 20 lanes and
// are teleported 2/60 m along +x every frame; while a runner is inside the
// trigger its collision with the box ground is ignored, so over the hole it
// falls through. A runner that has fallen 3 m is put back on its lane.
// 3,600 frames at 60 Hz, physics at 50 Hz.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Bench::Stage {

inline constexpr int Frames = 3600;
inline constexpr float FrameSeconds = 1.0f / 60.0f;
inline constexpr float StepSeconds = 0.02f;
/// A frame length that is a whole number of steps up to rounding runs exactly that many (as the frame loop).
inline constexpr double StepEpsilon = 1e-7;
inline constexpr int HoleMoveFrames = 30;

inline constexpr float GroundSize = 260.0f;
inline constexpr int OutlinePointsPerSide = 10;
inline constexpr int HoleSides = 32;
inline constexpr float HoleRadius = 2.0f;
inline constexpr float TriggerRadius = 2.2f;
/// Tall enough to hold a runner standing over the hole, short enough that a
/// falling one has left it before it is below the box ground.
inline constexpr float TriggerHeight = 4.0f;

inline constexpr int Lanes = 20;
inline constexpr float LaneSpacing = 4.0f;   // m, along z
inline constexpr float RunnerSpacing = 2.0f;  // m, along x within a lane
inline constexpr float FirstRunnerX = -110.0f;
inline constexpr float RunPerFrame = 2.0f / 60.0f;  // m
inline const Engine::Vec3 RunnerSize(0.6f, 1.0f, 0.6f);
/// A runner whose feet are below this (m) is put back on its lane.
inline constexpr float FallenHeight = -3.0f;

/// Where runner `i` of `count` starts, at its feet.
inline Engine::Vec3 RunnerStart(int i, int count) {
    const int perLane = (count + Lanes - 1) / Lanes;
    const int lane = i / perLane, place = i % perLane;
    return {FirstRunnerX + RunnerSpacing * float(place), 0.0f, LaneSpacing * (float(lane) - 0.5f * float(Lanes - 1))};
}

/// The hole's places: x in [-100, 100], z in [-40, 40], from the generator
/// x' = 1664525 x + 1013904223 (mod 2^32) seeded with 12345.
class HolePlaces {
public:
    Engine::Vec2 Next() {
        const float x = -100.0f + 200.0f * Unit();
        const float z = -40.0f + 80.0f * Unit();
        return {x, z};
    }

private:
    float Unit() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
    std::uint32_t state = 12345u;
};

/// The holed ground's outline in the x-z plane, counter-clockwise.
inline std::vector<Engine::Vec2> Outline() {
    const float h = 0.5f * GroundSize;
    const Engine::Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    std::vector<Engine::Vec2> points;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < OutlinePointsPerSide; ++i) {
            const float t = float(i) / float(OutlinePointsPerSide);
            points.push_back(corners[side] + t * (corners[(side + 1) % 4] - corners[side]));
        }
    }
    return points;
}

/// The hole around `centre`.
inline std::vector<Engine::Vec2> Hole(Engine::Vec2 centre) {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < HoleSides; ++i) {
        const float angle = 2.0f * 3.14159265f * float(i) / float(HoleSides);
        points.push_back(centre + HoleRadius * Engine::Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace Bench::Stage
