#pragma once
// The layout the physics benchmarks share, taken from the game: a 12 x 40
// ground (x from -6 to 6, z from 0 to 40, surface at height 0) given twice, as
// a plain box and as a holed mesh with a hole of radius 1.3 at its middle;
// 300 boxes of 0.6 x 1 x 0.6 in 10 columns and 30 rows running along +z at
// 2 m/s; three trigger volumes (around the hole, across the far end, and at
// the player's place).

#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace Bench {

inline constexpr int BoxCount = 300;
inline constexpr int Columns = 10;
inline constexpr float StepSeconds = 0.02f;
inline constexpr float RunSpeed = 2.0f;  // m/s
inline const Engine::Vec3 BoxSize(0.6f, 1.0f, 0.6f);
inline const Engine::Vec2 HoleCentre(0.0f, 20.0f);
inline constexpr float HoleRadius = 1.3f;

/// Trigger volumes: centre and size.
struct Volume {
    Engine::Vec3 centre, size;
};
inline const Volume Triggers[3] = {
    {{0.0f, 0.5f, 20.0f}, {4.0f, 2.0f, 4.0f}},
    {{0.0f, 0.5f, 36.0f}, {12.0f, 1.0f, 2.0f}},
    {{0.0f, 0.5f, 39.0f}, {2.0f, 1.0f, 1.0f}},
};

inline Engine::Vec3 BoxStart(int i) {
    return {-5.4f + 1.2f * float(i % Columns), 0.5f, 1.0f + 1.25f * float(i / Columns)};
}

/// With Grounds::ByColumn: whether box `i` stands on the holed mesh.
inline bool OnHoledGround(int i) { return std::abs(BoxStart(i).x) < 2.0f; }

/// One step of a box's run: along +z, back to the start of its column at the far end.
inline Engine::Vec3 NextPosition(const Engine::Vec3& p, bool& wrapped) {
    wrapped = p.z > 39.0f;
    return wrapped ? Engine::Vec3(p.x, 0.5f, 1.0f) : p + Engine::Vec3(0.0f, 0.0f, RunSpeed * StepSeconds);
}

inline std::vector<Engine::Vec2> Outline() { return {{-6, 0}, {6, 0}, {6, 40}, {-6, 40}}; }

/// A regular polygon of `sides` around the hole's centre, scaled by `scale`.
inline std::vector<Engine::Vec2> Hole(int sides, float scale = 1.0f) {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * 3.14159265f * float(i) / float(sides);
        points.push_back(HoleCentre + HoleRadius * scale * Engine::Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// Which grounds each box collides with: both; one, by column (boxes in the
/// columns over the hole on the holed mesh); or one, swapped by the hole's
/// trigger as the game does (the holed mesh inside it, the plain ground once
/// it has been left).
enum class Grounds { Both = 0, ByColumn = 1, ByHoleTrigger = 2 };

/// Steps run before timing, enough for every box to pass the hole once.
inline constexpr int SettlingSteps = 1000;

}  // namespace Bench
