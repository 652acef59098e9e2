/*
 * Turns an outline on the ground into three separate meshes: walls with a floor, the rim, and the
 * cracks. Each builder returns an empty mesh for fewer than three corners, then takes one outward
 * normal per corner, adds vertices and indices to its own mesh and ends with OrientTriangles.
 * Walls and rim go edge by edge and ask Covered which edges to leave out, while cracks start at
 * single corners and test their own points against the surroundings. Nothing here is kept between
 * calls.
 */
#include "platform/draw/PitGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The walls in bands from the edge down: the depth (units) of each ring below
// the edge and the shade there. Bright near the edge, so the far wall shows
// behind whatever drops in, and black two units down, whatever the
// pit's depth, so even a small opening, whose far wall shows only its top, reads
// as deep. Rings below the pit's depth are left out; the last is its floor.
constexpr std::array<float, 5> WallRing{0.0f, 0.15f, 0.5f, 1.0f, 1.8f};
// Read with the same index as WallRing, so both arrays must keep the same length. The last shade
// is 0 like the floor's, so the wall stays black from there down.
constexpr std::array<float, 5> WallShade{0.95f, 0.7f, 0.35f, 0.1f, 0.0f};
// The rim is lighter than its colour at the edge and plain at its outer side.
constexpr float RimEdgeShade = 1.15f;
constexpr float RimOuterShade = 1.0f;
// Just above the ground, so the rim's outer side and the cracks never fight it.
constexpr float AboveGround = 0.004f;
constexpr float CrackHeight = 0.006f;
constexpr float CrackHalfWidth = 0.045f;

Vec3 OnGround(Vec2 p, float y) { return {p.x, y, p.y}; }

// False for an empty span, which suits `others`; an empty `grounds` means ground everywhere, so
// callers must check for that first.
bool InsideAny(std::span<const PitLoop> loops, Vec2 point) {
    return std::any_of(loops.begin(), loops.end(), [point](const PitLoop& l) { return LoopContains(l, point); });
}

/// Outward unit normals (on the ground plane) at each corner of the loop, whichever way it runs.
std::vector<Vec2> OutwardNormals(const PitLoop& loop) {
    // The sign of the area tells which way the loop runs. The square (0,0), (1,0), (1,1), (0,1)
    // gives 2, so turn is 1; at its first corner along is (1,-1) and the normal points to (-1,-1),
    // away from the square.
    double twiceArea = 0.0;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        twiceArea += double(loop[j].x) * loop[i].y - double(loop[i].x) * loop[j].y;
    }
    const float turn = twiceArea > 0.0 ? 1.0f : -1.0f;
    std::vector<Vec2> normals(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 before = loop[(i + loop.size() - 1) % loop.size()], after = loop[(i + 1) % loop.size()];
        const Vec2 along = after - before;
        const Vec2 n = turn * Vec2(along.y, -along.x);
        const float length = glm::length(n);
        // Neighbours that coincide leave no direction; a zero normal avoids a division by zero.
        normals[i] = length > 0.0f ? n / length : Vec2(0.0f);
    }
    return normals;
}

std::uint32_t Push(MeshData& out, const Vec3& p, const Vec3& normal, float shade) {
    out.vertices.push_back({p, normal, shade});
    return static_cast<std::uint32_t>(out.vertices.size() - 1);
}

void Quad(MeshData& out, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
}

/// Whether the edge from corner i to the next gets no wall: it lies inside another opening or off the ground.
bool Covered(const PitLoop& loop, std::size_t i, const PitSurroundings& around) {
    // Only the middle of the edge is tested, so an edge is kept or dropped whole. How closely the
    // wall ends at another opening thus depends on how short the loop's edges are.
    const Vec2 middle = 0.5f * (loop[i] + loop[(i + 1) % loop.size()]);
    return InsideAny(around.others, middle) || (!around.grounds.empty() && !InsideAny(around.grounds, middle));
}

}  // namespace

MeshData BuildPitWalls(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape) {
    MeshData out;
    if (loop.size() < 3) return out;
    const std::vector<Vec2> outward = OutwardNormals(loop);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (Covered(loop, i, around)) continue;
        const std::size_t j = (i + 1) % loop.size();
        // Walls are seen from within the opening, so their normals are the outward ones reversed.
        // Each edge pushes its own vertices, but the normal at a shared corner is the same for
        // both.
        const Vec3 na(-outward[i].x, 0.0f, -outward[i].y), nb(-outward[j].x, 0.0f, -outward[j].y);
        std::uint32_t above[2] = {0, 0};
        for (std::size_t r = 0; r <= WallRing.size(); ++r) {
            // The size test comes first because WallRing has no entry at that index. With a rim
            // height of 0.035 and a depth of 1, the rings lie at 0.035, -0.115, -0.465 and -0.965;
            // the next would be at -1.765, so it becomes the floor at -1.
            const bool floor = r == WallRing.size() || shape.rimHeight - WallRing[r] <= -shape.depth;
            const float y = floor ? -shape.depth : shape.rimHeight - WallRing[r];
            const float shade = floor ? 0.0f : WallShade[r];
            const std::uint32_t a = Push(out, OnGround(loop[i], y), na, shade);
            const std::uint32_t b = Push(out, OnGround(loop[j], y), nb, shade);
            if (r > 0) Quad(out, above[0], above[1], b, a);
            if (floor) break;
            above[0] = a;
            above[1] = b;
        }
    }
    Vec2 centre(0.0f);
    for (const Vec2& p : loop) centre += p;
    centre /= static_cast<float>(loop.size());
    const Vec3 up(0.0f, 1.0f, 0.0f);
    // The floor is a fan around the average of the corners. It has its own vertices because its
    // normals point up, and it covers the whole loop even where walls were left out.
    const std::uint32_t middle = Push(out, OnGround(centre, -shape.depth), up, 0.0f);
    const std::uint32_t first = static_cast<std::uint32_t>(out.vertices.size());
    for (const Vec2& p : loop) Push(out, OnGround(p, -shape.depth), up, 0.0f);
    for (std::uint32_t i = 0; i < loop.size(); ++i) {
        out.indices.insert(out.indices.end(), {middle, first + i, first + (i + 1) % static_cast<std::uint32_t>(loop.size())});
    }
    OrientTriangles(out);
    return out;
}

MeshData BuildPitRim(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape) {
    MeshData out;
    if (loop.size() < 3) return out;
    const std::vector<Vec2> outward = OutwardNormals(loop);
    const Vec3 up(0.0f, 1.0f, 0.0f);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (Covered(loop, i, around)) continue;
        const std::size_t j = (i + 1) % loop.size();
        // The inner side has the height of the walls' first ring, so rim and wall meet without a
        // gap. Neighbouring edges use the same corner normal, so their outer corners meet too.
        const std::uint32_t a = Push(out, OnGround(loop[i], shape.rimHeight), up, RimEdgeShade);
        const std::uint32_t b = Push(out, OnGround(loop[j], shape.rimHeight), up, RimEdgeShade);
        const std::uint32_t c = Push(out, OnGround(loop[j] + shape.rimWidth * outward[j], AboveGround), up, RimOuterShade);
        const std::uint32_t d = Push(out, OnGround(loop[i] + shape.rimWidth * outward[i], AboveGround), up, RimOuterShade);
        Quad(out, a, b, c, d);
    }
    OrientTriangles(out);
    return out;
}

MeshData BuildRimCracks(const PitLoop& loop, const PitSurroundings& around, const PitShape& shape, int count, float reach,
                        unsigned seed) {
    MeshData out;
    if (loop.size() < 3 || count <= 0 || reach <= 0.0f) return out;
    const std::vector<Vec2> outward = OutwardNormals(loop);
    unsigned state = seed * 2654435761u + 1u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    const Vec3 up(0.0f, 1.0f, 0.0f);
    for (int k = 0; k < count; ++k) {
        // Each crack keeps to its own share of the loop: with a count of 4, k = 1 gives 0.25 up to
        // 0.425, which on 8 corners is corner 2 or 3. The min below guards against rounding up to
        // the loop's size.
        const float at = (static_cast<float>(k) + 0.7f * next()) / static_cast<float>(count);
        const auto i = std::min(loop.size() - 1, static_cast<std::size_t>(at * static_cast<float>(loop.size())));
        const Vec2 n = outward[i], side(-n.y, n.x);
        const float length = reach * (0.45f + 0.55f * next());
        // All three random draws happen before a crack can be skipped, so leaving one out doesn't
        // change the ones after it.
        const float bend = (next() - 0.5f) * 0.6f * length;
        const Vec2 base = loop[i] + 0.6f * shape.rimWidth * n;
        // The knee goes to one side and the tip slightly to the other, which gives the crack its
        // kink. For a length of 1 and a bend of 0.3, the knee is 0.55 out and 0.3 aside, the tip 1
        // out and 0.12 aside the other way.
        const Vec2 knee = base + 0.55f * length * n + bend * side;
        const Vec2 tip = base + length * n - 0.4f * bend * side;
        const bool offGround = !around.grounds.empty() && !(InsideAny(around.grounds, base) && InsideAny(around.grounds, knee) &&
                                                            InsideAny(around.grounds, tip));
        if (offGround || InsideAny(around.others, tip) || InsideAny(around.others, knee)) continue;
        const std::uint32_t a = Push(out, OnGround(base + CrackHalfWidth * side, CrackHeight), up, 1.0f);
        const std::uint32_t b = Push(out, OnGround(base - CrackHalfWidth * side, CrackHeight), up, 1.0f);
        const std::uint32_t c = Push(out, OnGround(knee - 0.5f * CrackHalfWidth * side, CrackHeight), up, 1.0f);
        const std::uint32_t d = Push(out, OnGround(knee + 0.5f * CrackHalfWidth * side, CrackHeight), up, 1.0f);
        const std::uint32_t e = Push(out, OnGround(tip, CrackHeight), up, 1.0f);
        Quad(out, a, b, c, d);
        // The point of the wedge: d to c reverses the quad's last side, so both parts wind the
        // same way.
        out.indices.insert(out.indices.end(), {d, c, e});
    }
    OrientTriangles(out);
    return out;
}

bool LoopContains(const PitLoop& loop, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2 a = loop[i], b = loop[j];
        // Counts the edges crossed to the right of the point; an odd count is inside. Comparing
        // with > on both ends counts a shared corner once and skips level edges, so the division
        // never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float SignedDistanceToLoop(const PitLoop& loop, Vec2 point) {
    if (loop.empty()) return std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2 a = loop[j], along = loop[i] - a;
        const float length2 = glm::dot(along, along);
        // Clamping keeps the nearest point on the edge rather than on its endless line; an edge of
        // no length counts as its corner.
        const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, along) / length2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, glm::length(point - (a + t * along)));
    }
    return LoopContains(loop, point) ? -nearest : nearest;
}

}  // namespace Engine
