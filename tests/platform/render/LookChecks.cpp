#include "tests/platform/render/LookChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/platform/render/LookScene.h"

namespace Screenshots {
namespace {

struct Mean {
    double r = 0.0, g = 0.0, b = 0.0;
};

Mean Of(const LookScene::Colour& c) { return {255.0 * c.r, 255.0 * c.g, 255.0 * c.b}; }

double Distance(const Mean& a, const Mean& b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

/// The mean colour of rows `from` to `to` (included), over the middle half of the picture's width.
Mean RowsMean(const Picture& p, int from, int to) {
    Mean sum;
    int count = 0;
    for (int y = from; y <= to; ++y) {
        for (int x = p.width / 4; x < 3 * p.width / 4; ++x) {
            const Rgb c = p.At(y * p.width + x);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

Mean At(const Picture& p, int x, int y) {
    const Rgb c = p.At(y * p.width + x);
    return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)};
}

// Sky: within this (0..441 RGB distance) of its top colour at the top; the
// two colours of the gradient at least this far apart.
constexpr double SkyTolerance = 8.0;
constexpr double LeastSkyContrast = 60.0;
// Fog: far ground at most this share of the near ground's distance from the fog colour.
constexpr double MostFarShare = 0.35;
// Edge: a pixel counts as blended when it lies this far into the way from one
// colour to the other (at both ends) and this close to that way.
constexpr double BlendFrom = 0.12;
constexpr double MostOffWay = 20.0;
constexpr double LeastBlendedShare = 0.5;
// A pixel within this of the ground's colour is ground.
constexpr double GroundTolerance = 6.0;
// Shadow: its middle darkens the ground by at least this share of the
// shadow's opacity; no step between neighbouring pixels across it is more
// than this share of that darkening; it darkens at least this many pixels.
constexpr double LeastShadowDepth = 0.6;
constexpr double MostShadowStep = 0.12;
constexpr int LeastShadowWidth = 40;

double Brightness(const Mean& c) { return c.r + c.g + c.b; }

}  // namespace

bool SkyIsAGradient(const Picture& look) {
    const int horizon = LookScene::HorizonRow();
    const Mean top = RowsMean(look, 0, 3), nearHorizon = RowsMean(look, horizon - 8, horizon - 4);
    const Mean wantedTop = Of(LookScene::SkyTop), wantedHorizon = Of(LookScene::SkyHorizon);
    std::printf("look: sky at the top (%.0f, %.0f, %.0f), above the horizon at row %d (%.0f, %.0f, %.0f)\n", top.r, top.g, top.b,
                horizon, nearHorizon.r, nearHorizon.g, nearHorizon.b);
    bool ok = Check(Distance(top, wantedTop) <= SkyTolerance, "the sky's top shows the top colour");
    ok &= Check(Distance(nearHorizon, wantedHorizon) < Distance(nearHorizon, wantedTop),
                "just above the horizon the sky is nearer the horizon's colour than the top's");
    ok &= Check(Distance(top, nearHorizon) >= LeastSkyContrast, "the sky's top differs from its horizon");
    return ok;
}

bool FarGroundIsFogged(const Picture& look) {
    const int horizon = LookScene::HorizonRow();
    const Mean fog = Of(LookScene::SkyHorizon);
    const Mean far = RowsMean(look, horizon + 16, horizon + 20), near = RowsMean(look, look.height - 6, look.height - 2);
    const double farOff = Distance(far, fog), nearOff = Distance(near, fog);
    std::printf("look: ground's distance from the fog colour: far %.1f, near %.1f\n", farOff, nearOff);
    return Check(farOff <= MostFarShare * nearOff, "far ground is fogged towards the horizon's colour, near ground is not");
}

bool RingEdgeIsSmoothed(const Picture& look) {
    const Mean ground = Of(LookScene::Ground), ring = Of(LookScene::Ring);
    const Mean way{ring.r - ground.r, ring.g - ground.g, ring.b - ground.b};
    const double wayLength = Distance(ring, ground);
    int crossed = 0, blended = 0;
    // The ring's far edge: walking down each column from above the ring
    // (on the plain ground, below the stripes), the first pixel that is not ground.
    const int startRow = (LookScene::GroundRow(LookScene::PlainEndZ) + LookScene::GroundRow(LookScene::RingZ + 0.5f * LookScene::RingSize)) / 2;
    for (int x = look.width / 2 - 60; x <= look.width / 2 + 60; ++x) {
        for (int y = startRow; y < look.height; ++y) {
            const Mean p = At(look, x, y);
            if (Distance(p, ground) <= GroundTolerance) continue;
            const Mean d{p.r - ground.r, p.g - ground.g, p.b - ground.b};
            const double along = (d.r * way.r + d.g * way.g + d.b * way.b) / (wayLength * wayLength);
            const Mean onWay{ground.r + along * way.r, ground.g + along * way.g, ground.b + along * way.b};
            ++crossed;
            if (along >= BlendFrom && along <= 1.0 - BlendFrom && Distance(p, onWay) <= MostOffWay) ++blended;
            break;
        }
    }
    std::printf("look: %d of %d columns cross the ring's far edge through a blended pixel\n", blended, crossed);
    return Check(crossed > 0 && blended >= LeastBlendedShare * crossed, "the ring's edge is smoothed (no stair steps)");
}

bool ShadowIsSoft(const Picture& look) {
    const int row = LookScene::GroundRow(LookScene::RingZ);
    const double ground = Brightness(Of(LookScene::Ground));
    // Left of the ring, which starts a little left of the middle.
    const int right = look.width / 2 - 140;
    int darkest = 0;
    for (int x = 0; x < right; ++x) {
        if (Brightness(At(look, x, row)) < Brightness(At(look, darkest, row))) darkest = x;
    }
    const double depth = ground - Brightness(At(look, darkest, row));
    double steepest = 0.0;
    int width = 0;
    for (int x = 1; x < right; ++x) {
        steepest = std::max(steepest, std::abs(Brightness(At(look, x, row)) - Brightness(At(look, x - 1, row))));
        if (ground - Brightness(At(look, x, row)) > 0.1 * depth) ++width;
    }
    const double wanted = LeastShadowDepth * LookScene::ShadowOpacity * ground;
    std::printf("look: the shadow darkens the ground by %.0f of %.0f at x %d, over %d pixels; steepest step %.1f\n", depth, ground,
                darkest, width, steepest);
    bool ok = Check(depth >= wanted, "the shadow's middle darkens the ground");
    ok &= Check(steepest <= MostShadowStep * depth && width >= LeastShadowWidth, "the shadow fades out smoothly (no hard rim)");
    return ok;
}

}  // namespace Screenshots
