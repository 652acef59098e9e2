#pragma once
// The openings in the ground that are shown right now and the ground layers
// they cut, kept by the engine context: every enabled GroundOpening and
// HoledSurface is listed here, so the surfaces that are cut, the pits that
// must not hang off the ground and the shadows that must not fall over an
// opening find each other without searching the scene.

#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/PitGeometry.h"

namespace Engine {

class GroundOpening;
class HoledSurface;

class GroundOpenings {
public:
    void Add(GroundOpening& opening);
    void Remove(const GroundOpening& opening);
    void Add(HoledSurface& surface);
    void Remove(const HoledSurface& surface);

    /// The outlines (world x, z) of the openings that have any size now.
    std::vector<PitLoop> Loops() const;
    /// The outlines (world x, z) of the ground layers.
    std::vector<PitLoop> GroundOutlines() const;

    /// How much of a shadow of `radius` centred at `point` (world x, z) is
    /// drawn: 0 over an opening, rising to 1 a radius away from every edge.
    float ShadowShare(Vec2 point, float radius) const;

private:
    std::vector<GroundOpening*> openings;
    std::vector<HoledSurface*> surfaces;
};

}  // namespace Engine
