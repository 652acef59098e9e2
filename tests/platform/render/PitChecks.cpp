#include "tests/platform/render/PitChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Screenshots {
namespace {

// A pixel is near-black when no channel reaches this.
constexpr int DarkBelow = 40;
// A hole's dark patch: at least this many pixels, this wide and high, and this much of its box filled.
constexpr int LeastPixels = 120;
constexpr int LeastWidth = 20;
constexpr int LeastHeight = 4;
constexpr double LeastFill = 0.5;
constexpr double MostWidthShare = 0.6;  // of the picture: wider is a bar, not a hole
// The patch's middle and its edge, as shares of its half extents along each ray;
// the rim is looked for between the edge and twice as far.
constexpr double MiddleUpTo = 0.35;
constexpr double EdgeFrom = 0.8, EdgeTo = 1.0;
constexpr double RimTo = 2.0;
constexpr int Rays = 24;
// How much lighter (luminance) the edge is than the middle, and the rim than the edge.
constexpr double LeastEdgeOverMiddle = 6.0;
constexpr double LeastRimOverEdge = 40.0;

double Luminance(Rgb p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; }

bool Dark(Rgb p) { return p.r < DarkBelow && p.g < DarkBelow && p.b < DarkBelow; }

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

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
    std::vector<Pit> pits;
    std::vector<char> seen(static_cast<std::size_t>(picture.Count()), 0);
    std::vector<int> stack;
    for (int start = 0; start < picture.Count(); ++start) {
        if (seen[start] || !Dark(picture.At(start))) continue;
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
                if (n < 0 || seen[n] || !Dark(picture.At(n))) continue;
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
        Pit pit{sumX / count, sumY / count, 0.5 * width, 0.5 * height, 0.0, 0.0, 0.0};
        std::vector<double> middle, edge, rims;
        for (const auto& ray : AlongRays(picture, pit, 0.0, MiddleUpTo)) middle.insert(middle.end(), ray.begin(), ray.end());
        for (const auto& ray : AlongRays(picture, pit, EdgeFrom, EdgeTo)) edge.insert(edge.end(), ray.begin(), ray.end());
        for (const auto& ray : AlongRays(picture, pit, EdgeTo, RimTo)) {
            if (!ray.empty()) rims.push_back(*std::max_element(ray.begin(), ray.end()));
        }
        pit.middle = Median(middle);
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
        std::printf("%s: hole at (%.0f, %.0f), %.0f x %.0f px: luminance %.0f in the middle, %.0f at the edge, rim %.0f\n",
                    name, pit.x, pit.y, 2.0 * pit.halfWidth, 2.0 * pit.halfHeight, pit.middle, pit.edge, pit.rim);
        ok &= Check(pit.edge >= pit.middle + LeastEdgeOverMiddle, (std::string(name) + ": the hole darkens towards its middle").c_str());
        ok &= Check(pit.rim >= pit.edge + LeastRimOverEdge, (std::string(name) + ": the hole has a lighter rim").c_str());
    }
    return ok;
}

}  // namespace Screenshots
