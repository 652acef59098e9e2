#include "tests/platform/render/PitChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace Screenshots {
namespace {

// A pixel is near-black below this luminance, or below this share of the
// picture's median luminance when that is higher (haze over a far hole
// lightens its black, and lightens the ground around it as much).
constexpr double DarkBelow = 40.0;
constexpr double DarkBelowMedianShare = 0.35;
// A hole's dark patch: at least this many pixels, this wide and high, and this much of its box filled.
constexpr int LeastPixels = 120;
constexpr int LeastWidth = 20;
constexpr int LeastHeight = 4;
constexpr double LeastFill = 0.5;
constexpr double MostWidthShare = 0.6;  // of the picture: wider is a bar, not a hole
// The patch's middle and its edge, as shares of its half extents along each ray;
// the rim is looked for between the edge and twice as far.
constexpr double MiddleUpTo = 0.35;
// The middle's luminance is that of its darker pixels (a runner dropping in may cover the rest).
constexpr double MiddlePercentile = 0.2;
constexpr double EdgeFrom = 0.8, EdgeTo = 1.0;
constexpr double RimTo = 2.0;
// The ground around the hole, and how dark the hole's middle is beside it: a
// grey decal on the ground is not a hole.
constexpr double GroundFrom = 2.0, GroundTo = 2.6;
constexpr double MostMiddleOfGround = 0.25;
constexpr int Rays = 24;
// How much lighter (luminance) the edge is than the middle, and the rim than the edge.
constexpr double LeastEdgeOverMiddle = 6.0;
constexpr double LeastRimOverEdge = 40.0;

double Luminance(Rgb p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; }

/// The value below which `share` (0..1) of `values` lie.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const auto at = values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

/// Luminance of the pixels along each ray from the pit's middle between `from` and `to` (shares of its half extents).
std::vector<std::vector<double>> AlongRays(const Picture& picture, const Pit& pit, double from, double to) {
    std::vector<std::vector<double>> rays(Rays);
    for (int r = 0; r < Rays; ++r) {
        const double angle = 2.0 * 3.14159265358979 * r / Rays;
        const double dx = std::cos(angle) * pit.halfWidth, dy = std::sin(angle) * pit.halfHeight;
        const int steps = std::max(2, static_cast<int>(std::hypot(dx, dy) * (to - from)));
        for (int s = 0; s <= steps; ++s) {
            const double t = from + (to - from) * s / steps;
            const int x = static_cast<int>(std::lround(pit.x + t * dx)), y = static_cast<int>(std::lround(pit.y + t * dy));
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            rays[r].push_back(Luminance(picture.At(y * picture.width + x)));
        }
    }
    return rays;
}

}  // namespace

std::vector<Pit> FindPits(const Picture& picture) {
    std::vector<double> all(static_cast<std::size_t>(picture.Count()));
    for (int i = 0; i < picture.Count(); ++i) all[static_cast<std::size_t>(i)] = Luminance(picture.At(i));
    const double darkBelow = std::max(DarkBelow, DarkBelowMedianShare * Median(all));
    auto Dark = [&all, darkBelow](int i) { return all[static_cast<std::size_t>(i)] < darkBelow; };
    std::vector<Pit> pits;
    std::vector<char> seen(static_cast<std::size_t>(picture.Count()), 0);
    std::vector<int> stack;
    for (int start = 0; start < picture.Count(); ++start) {
        if (seen[start] || !Dark(start)) continue;
        int x0 = picture.width, x1 = -1, y0 = picture.height, y1 = -1, count = 0;
        double sumX = 0.0, sumY = 0.0;
        stack.assign(1, start);
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % picture.width, y = i / picture.width;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            sumX += x, sumY += y, ++count;
            const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < picture.width ? i + 1 : -1, y > 0 ? i - picture.width : -1,
                                 y + 1 < picture.height ? i + picture.width : -1};
            for (const int n : next) {
                if (n < 0 || seen[n] || !Dark(n)) continue;
                seen[n] = 1;
                stack.push_back(n);
            }
        }
        const int width = x1 - x0 + 1, height = y1 - y0 + 1;
        const bool inside = x0 > 0 && y0 > 0 && x1 + 1 < picture.width && y1 + 1 < picture.height;
        if (!inside || count < LeastPixels || width < LeastWidth || height < LeastHeight || width <= height || width > MostWidthShare * picture.width ||
            count < LeastFill * width * height) {
            continue;
        }
        Pit pit{sumX / count, sumY / count, 0.5 * width, 0.5 * height, 0.0, 0.0, 0.0, 0.0};
        std::vector<double> middle, edge, rims;
        for (const auto& ray : AlongRays(picture, pit, 0.0, MiddleUpTo)) middle.insert(middle.end(), ray.begin(), ray.end());
        for (const auto& ray : AlongRays(picture, pit, EdgeFrom, EdgeTo)) edge.insert(edge.end(), ray.begin(), ray.end());
        for (const auto& ray : AlongRays(picture, pit, EdgeTo, RimTo)) {
            if (!ray.empty()) rims.push_back(*std::max_element(ray.begin(), ray.end()));
        }
        std::vector<double> ground;
        for (const auto& ray : AlongRays(picture, pit, GroundFrom, GroundTo)) ground.insert(ground.end(), ray.begin(), ray.end());
        pit.ground = Median(ground);
        pit.middle = Percentile(middle, MiddlePercentile);
        pit.edge = Median(edge);
        pit.rim = Median(rims);
        pits.push_back(pit);
    }
    std::sort(pits.begin(), pits.end(), [](const Pit& a, const Pit& b) { return a.halfWidth > b.halfWidth; });
    return pits;
}

bool ShowsPits(const char* name, const Picture& picture, int least) {
    const std::vector<Pit> pits = FindPits(picture);
    bool ok = Check(static_cast<int>(pits.size()) >= least,
                    (std::string(name) + " shows at least " + std::to_string(least) + " hole(s)").c_str());
    for (const Pit& pit : pits) {
        std::printf("%s: hole at (%.0f, %.0f), %.0f x %.0f px: luminance %.0f in the middle, %.0f at the edge, rim %.0f, ground %.0f\n",
                    name, pit.x, pit.y, 2.0 * pit.halfWidth, 2.0 * pit.halfHeight, pit.middle, pit.edge, pit.rim, pit.ground);
        ok &= Check(pit.middle <= MostMiddleOfGround * pit.ground, (std::string(name) + ": the hole is black beside its ground").c_str());
        ok &= Check(pit.edge >= pit.middle + LeastEdgeOverMiddle, (std::string(name) + ": the hole darkens towards its middle").c_str());
        ok &= Check(pit.rim >= pit.edge + LeastRimOverEdge, (std::string(name) + ": the hole has a lighter rim").c_str());
    }
    return ok;
}

}  // namespace Screenshots
