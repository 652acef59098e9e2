/*
 * Builds each shape as a closure that computes a signed distance, stored beside a rectangle that
 * encloses the inside. The factories work out what they can up front and capture it by value, so a
 * shape needs none of its arguments afterwards. Star only places corners and leaves the rest to
 * Polygon. The combining methods copy the distance functions of their operands into a new closure,
 * so a chain of combinations nests calls and every query runs through all of them.
 */
#include "platform/graphics/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Assert.h"

namespace Engine {
namespace {

Rect Around(const Vec2& centre, float radius) { return Rect(centre - Vec2(radius), Vec2(2.0f * radius)); }

Rect Grown(const Rect& rect, float by) { return Rect(rect.position - Vec2(by), rect.size + Vec2(2.0f * by)); }

Rect Joined(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min(), b.Min());
    return Rect(low, glm::max(a.Max(), b.Max()) - low);
}

}  // namespace

Shape::Shape(Distance shapeDistance, const Rect& shapeBounds) : distance(std::move(shapeDistance)), bounds(shapeBounds) {
    // The check reads the member, because the parameter has already been moved from.
    ENGINE_ASSERT(distance != nullptr, "a shape needs a distance function");
}

Shape Shape::RoundedRect(const Rect& area, float radius) {
    const Vec2 half = area.size * 0.5f;
    const Vec2 centre = area.position + half;
    // A 10 x 4 area asked for radius 5 gets 2, and a negative radius becomes 0. The sides must not
    // be negative, since std::clamp needs ordered limits.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Shape(
        [centre, half, r](const Vec2& p) {
            // Folds the point into one quadrant, measured from the centre of the corner's arc. For
            // a 10 x 4 area at the origin with r = 1, the point (12, 2) gives q = (3, -1) and a
            // distance of 3 + 0 - 1 = 2. The centre gives q = (-4, -1) and 0 - 1 - 1 = -2.
            const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        area);
}

Shape Shape::Circle(const Vec2& centre, float radius) {
    return Shape([centre, radius](const Vec2& p) { return glm::length(p - centre) - radius; }, Around(centre, radius));
}

Shape Shape::Ring(const Vec2& centre, float outerRadius, float innerRadius) {
    ENGINE_ASSERT(innerRadius >= 0.0f && innerRadius <= outerRadius, "a ring's inner radius lies between 0 and its outer one");
    const float middle = 0.5f * (outerRadius + innerRadius);
    const float halfWidth = 0.5f * (outerRadius - innerRadius);
    // With radii 10 and 6, middle is 8 and halfWidth 2: a point 9 from the centre gets -1, one 5
    // from it gets 1.
    return Shape([centre, middle, halfWidth](const Vec2& p) { return std::fabs(glm::length(p - centre) - middle) - halfWidth; },
                 Around(centre, outerRadius));
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    ENGINE_ASSERT(points.size() >= 3, "a polygon needs three points at least");
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The nearest edge gives the distance; the number of edges a ray to the
    // right crosses gives the side (odd: inside). Each edge keeps what every
    // point needs of it.
    struct Edge {
        Vec2 start;      ///< its corner points[i]
        Vec2 along;      ///< to the previous corner
        float inverse;   ///< 1 / |along|^2
        float previousY; ///< the previous corner's height
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    // j trails i by one and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 along = points[j] - points[i];
        const float length2 = glm::dot(along, along);
        // A repeated corner makes an edge of no length; the inverse of 0 then measures the
        // distance to the corner itself instead of dividing by zero.
        edges.push_back({points[i], along, length2 > 0.0f ? 1.0f / length2 : 0.0f, points[j].y});
    }
    return Shape(
        [edges = std::move(edges)](const Vec2& p) {
            // Distances stay squared through the loop, so one root at the end is enough.
            float nearest = glm::dot(p - edges[0].start, p - edges[0].start);
            bool inside = false;
            for (const Edge& edge : edges) {
                const Vec2 toPoint = p - edge.start;
                const Vec2 away = toPoint - edge.along * std::clamp(glm::dot(toPoint, edge.along) * edge.inverse, 0.0f, 1.0f);
                nearest = std::min(nearest, glm::dot(away, away));
                // The height range is half open, so a ray through a shared corner doesn't count it
                // twice, and a horizontal edge never counts as crossed.
                const bool above = p.y >= edge.start.y;
                const bool below = p.y < edge.previousY;
                const bool left = edge.along.x * toPoint.y > edge.along.y * toPoint.x;
                // An edge rising the other way flips the sign of the side test, hence the second
                // case with all three negated.
                if ((above && below && left) || (!above && !below && !left)) inside = !inside;
            }
            return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
        },
        Rect(low, high - low));
}

Shape Shape::Star(const Vec2& centre, int points, float outerRadius, float innerRadius, float degrees) {
    ENGINE_ASSERT(points >= 2, "a star needs two tips at least");
    std::vector<Vec2> corners;
    corners.reserve(static_cast<std::size_t>(points) * 2);
    // Tips and notches alternate, so the step is half the angle between tips: 36 degrees for five
    // points.
    const float step = 180.0f * Deg2Rad / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        // Angle 0 is straight up (y runs down), angles grow clockwise.
        const float angle = degrees * Deg2Rad + step * static_cast<float>(i);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Segment(const Vec2& from, const Vec2& to, float width) {
    const float half = 0.5f * width;
    const Vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    const Vec2 low = glm::min(from, to) - Vec2(half);
    return Shape(
        [from, along, length2, half](const Vec2& p) {
            // When both ends coincide, t stays 0 and the stroke becomes a dot of radius half.
            const float t = length2 > 0.0f ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - from - along * t) - half;
        },
        Rect(low, glm::max(from, to) + Vec2(half) - low));
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = distance, b = other.distance](const Vec2& p) { return std::min(a(p), b(p)); }, Joined(bounds, other.bounds));
}

Shape Shape::Subtract(const Shape& other) const {
    // Where a is -3 and b is -1, the result is 1: the point now lies outside. Cutting can't
    // enlarge the shape, so its bounds still hold.
    return Shape([a = distance, b = other.distance](const Vec2& p) { return std::max(a(p), -b(p)); }, bounds);
}

Shape Shape::Outline(float width) const {
    const float half = 0.5f * width;
    // For a width of 4, distances 0 and -4 both map to 0, the band's two edges, and -2 maps to -2,
    // its middle.
    return Shape([a = distance, half](const Vec2& p) { return std::fabs(a(p) + half) - half; }, bounds);
}

Shape Shape::Rounded(float radius) const {
    return Shape([a = distance, radius](const Vec2& p) { return a(p) - radius; }, Grown(bounds, radius));
}

}  // namespace Engine
