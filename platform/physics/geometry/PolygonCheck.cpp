#include "platform/physics/geometry/PolygonCheck.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Segment {
    glm::dvec2 a, b;
    int path;
    std::size_t index;  // index of the segment's first point within its path
};

double Cross(const glm::dvec2& o, const glm::dvec2& a, const glm::dvec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// True when the closed segments share a point (crossing, touching or overlapping).
bool Intersect(const Segment& s, const Segment& t) {
    const double d1 = Cross(t.a, t.b, s.a);
    const double d2 = Cross(t.a, t.b, s.b);
    const double d3 = Cross(s.a, s.b, t.a);
    const double d4 = Cross(s.a, s.b, t.b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(s.a, t.a, t.b)) || (d2 == 0 && OnSegment(s.b, t.a, t.b)) ||
           (d3 == 0 && OnSegment(t.a, s.a, s.b)) || (d4 == 0 && OnSegment(t.b, s.a, s.b));
}

// Consecutive edges of one path share a point by construction.
bool Adjacent(const Segment& s, const Segment& t, std::size_t pathSize) {
    if (s.path != t.path) return false;
    const std::size_t gap = s.index > t.index ? s.index - t.index : t.index - s.index;
    return gap == 1 || gap == pathSize - 1;
}

// True when every point lies on one line: the path encloses nothing. (A
// figure-eight has zero signed area but real area, so the sign is no test.)
bool Collinear(const std::vector<Vec2>& path, double extent) {
    const glm::dvec2 origin(path[0]);
    glm::dvec2 far = origin;
    for (const Vec2& p : path) {
        if (glm::length(glm::dvec2(p) - origin) > glm::length(far - origin)) far = glm::dvec2(p);
    }
    // Relative to the path's size, so tiny and huge outlines are judged alike.
    const double tolerance = 1e-7 * extent * extent;
    return std::all_of(path.begin(), path.end(), [&](const Vec2& p) { return std::abs(Cross(origin, far, glm::dvec2(p))) <= tolerance; });
}

// A path problem that makes the path unusable, or an empty text.
std::string UnusableReason(const std::vector<Vec2>& path) {
    if (path.size() < 3) return "has " + std::to_string(path.size()) + " points; at least 3 are needed";
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& p : path) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "has a NaN or infinite point";
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    if (Collinear(path, std::max(double(high.x - low.x), double(high.y - low.y)))) return "has zero area";
    return {};
}

}  // namespace

PolygonCheck PolygonCheck::Run(std::span<const std::vector<Vec2>> paths) {
    PolygonCheck check;
    check.usable.assign(paths.size(), false);
    std::vector<Segment> segments;
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const std::string reason = UnusableReason(paths[p]);
        if (!reason.empty()) {
            check.problems.push_back("path " + std::to_string(p) + " " + reason);
            continue;
        }
        check.usable[p] = true;
        const std::vector<Vec2>& path = paths[p];
        for (std::size_t i = 0; i < path.size(); ++i) {
            segments.push_back({glm::dvec2(path[i]), glm::dvec2(path[(i + 1) % path.size()]), int(p), i});
        }
    }

    // Each pair of paths (or a path with itself) is reported once.
    std::vector<std::pair<int, int>> reported;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const glm::dvec2 sLow = glm::min(s.a, s.b), sHigh = glm::max(s.a, s.b);
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment& t = segments[j];
            if (std::max(t.a.x, t.b.x) < sLow.x || std::min(t.a.x, t.b.x) > sHigh.x ||
                std::max(t.a.y, t.b.y) < sLow.y || std::min(t.a.y, t.b.y) > sHigh.y)
                continue;
            // A hole reaching over the outline's edge is an opening at the edge, not a fault.
            if (s.path != t.path && (s.path == 0 || t.path == 0)) continue;
            if (Adjacent(s, t, paths[std::size_t(s.path)].size()) || !Intersect(s, t)) continue;
            const std::pair<int, int> key{s.path, t.path};
            if (std::find(reported.begin(), reported.end(), key) != reported.end()) continue;
            reported.push_back(key);
            check.problems.push_back(s.path == t.path
                                         ? "path " + std::to_string(s.path) + " intersects itself"
                                         : "path " + std::to_string(t.path) + " crosses path " + std::to_string(s.path));
        }
    }
    return check;
}

}  // namespace Engine
