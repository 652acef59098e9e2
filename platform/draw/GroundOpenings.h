#pragma once
// The openings in the ground that are shown right now, kept by the engine
// context: every enabled GroundOpening is listed here, so the surfaces that
// are cut by them and the shadows that must not fall over them find them
// without searching the scene.

#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/PitGeometry.h"

namespace Engine {

class GroundOpening;

class GroundOpenings {
public:
    void Add(GroundOpening& opening);
    void Remove(const GroundOpening& opening);

    /// The outlines (world x, z) of the openings that have any size now.
    std::vector<PitLoop> Loops() const;

    /// How much of a shadow of `radius` centred at `point` (world x, z) is
    /// drawn: 0 over an opening, rising to 1 a radius away from every edge.
    float ShadowShare(Vec2 point, float radius) const;

private:
    std::vector<GroundOpening*> openings;
};

}  // namespace Engine
