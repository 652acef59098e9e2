/*
 * Keeps plain pointers to the enabled openings and ground layers, and answers questions about all
 * of them from their current outlines. It owns none of them, so each must remove itself before it
 * goes away. Adding one twice has no effect, and neither does removing one that is not listed.
 */
#include "platform/draw/GroundOpenings.h"

#include <algorithm>

#include "platform/draw/GroundOpening.h"
#include "platform/draw/HoledSurface.h"

namespace Engine {

void GroundOpenings::Add(GroundOpening& opening) {
    if (std::find(openings.begin(), openings.end(), &opening) == openings.end()) openings.push_back(&opening);
}

void GroundOpenings::Remove(const GroundOpening& opening) { std::erase(openings, &opening); }

void GroundOpenings::Add(HoledSurface& surface) {
    if (std::find(surfaces.begin(), surfaces.end(), &surface) == surfaces.end()) surfaces.push_back(&surface);
}

void GroundOpenings::Remove(const HoledSurface& surface) { std::erase(surfaces, &surface); }

std::vector<PitLoop> GroundOpenings::GroundOutlines() const {
    std::vector<PitLoop> outlines;
    outlines.reserve(surfaces.size());
    for (const HoledSurface* surface : surfaces) outlines.push_back(surface->WorldOutline());
    return outlines;
}

std::vector<PitLoop> GroundOpenings::Loops() const {
    std::vector<PitLoop> loops;
    for (GroundOpening* opening : openings) {
        const PitLoop& loop = opening->Loop();
        if (!loop.empty()) loops.push_back(loop);
    }
    return loops;
}

float GroundOpenings::ShadowShare(Vec2 point, float radius) const {
    float share = 1.0f;
    for (GroundOpening* opening : openings) {
        const PitLoop& loop = opening->Loop();
        if (loop.empty()) continue;
        const float outside = SignedDistanceToLoop(loop, point);
        // The nearest opening decides. With radius 2, a centre 0.5 outside an edge gives 0.25, and
        // one inside gives 0. A zero radius skips the division and becomes a plain
        // inside-or-outside test.
        share = std::min(share, radius > 0.0f ? std::clamp(outside / radius, 0.0f, 1.0f) : (outside > 0.0f ? 1.0f : 0.0f));
    }
    return share;
}

}  // namespace Engine
