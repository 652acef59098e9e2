#pragma once
// Checks the paths of a polygon before it is tessellated. Paths that cannot
// describe an area (fewer than 3 points, a NaN or infinite point, zero area)
// are marked unusable; crossings (a path through itself, or two holes through
// each other) leave the paths usable, since the tessellator still splits them
// into a best-effort region, but are reported. A hole crossing the outline is
// no fault: the region is then the outline cut back by the hole.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

struct PolygonCheck {
    /// One flag per path: true when the path takes part in the tessellation.
    std::vector<bool> usable;
    /// One line per problem found, naming the path(s); empty for a good polygon.
    std::vector<std::string> problems;

    /// Checks `paths` (path 0 is the outline, further paths inside it are holes).
    static PolygonCheck Run(std::span<const std::vector<Vec2>> paths);
};

}  // namespace Engine
