#pragma once
// The drawn form of an opening in the ground, built from its outline (a loop
// of points on the ground plane, 2D x → x, 2D y → z, the surface at height 0):
// walls that go down from the edge and fade to black with depth, a floor at
// the bottom (black: no one sees it), a slightly raised lighter rim just
// outside the edge, and the crack marks that spread from the rim while the
// opening is new. Parts of the edge that lie inside another opening get no
// wall and no rim, so that overlapping openings read as one; nor do parts off
// the ground (an opening reaching over the ground's edge), so that no wall
// hangs beside it.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace Engine {

using PitLoop = std::vector<Vec2>;

struct PitShape {
    float depth = 3.0f;
    /// How far the rim reaches outside the edge, and how high it stands at the edge.
    float rimWidth = 0.12f;
    float rimHeight = 0.035f;
};

/// What lies around an opening: the other openings, and the outlines of the
/// ground it is cut in (none: ground everywhere).
struct PitSurroundings {
    std::span<const PitLoop> others;
    std::span<const PitLoop> grounds;
};

/// Walls and floor of the opening `loop`.
MeshData BuildPitWalls(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape);

/// The rim: a band outside the edge, highest at the edge and lighter (shade above 1).
MeshData BuildPitRim(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape);

/// `count` thin dark wedges radiating from the rim, `reach` long at most
/// (each crack's own length is drawn from `seed`), lying just above the
/// ground; a crack that would reach off the ground or into another opening is left out.
MeshData BuildRimCracks(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape, int count, float reach,
                        unsigned seed);

/// Even-odd point-in-loop test.
bool LoopContains(const PitLoop& loop, Vec2 point);
/// Distance from `point` to the loop's edge: negative inside, positive outside.
float SignedDistanceToLoop(const PitLoop& loop, Vec2 point);

}  // namespace Engine
