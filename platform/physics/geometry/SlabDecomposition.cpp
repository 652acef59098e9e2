#include "platform/physics/geometry/SlabDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Coordinates closer than this (relative to the region's size) count as equal.
constexpr double RelativeTolerance = 1e-9;

struct Line {
    double y0, y1;  // heights at the slab's left and right sides
    double mid;     // height at the slab's middle, to order pieces
};

// The two triangle edges crossing the slab's middle bound the triangle there;
// no vertex lies strictly inside a slab, so they span the whole slab.
bool PieceOfTriangle(const glm::dvec2 (&p)[3], double x0, double x1, Trapezoid& piece) {
    const double mid = 0.5 * (x0 + x1);
    Line lines[2];
    int found = 0;
    for (int e = 0; e < 3 && found < 2; ++e) {
        const glm::dvec2& a = p[e];
        const glm::dvec2& b = p[(e + 1) % 3];
        if (!(std::min(a.x, b.x) < mid && mid < std::max(a.x, b.x))) continue;
        const double slope = (b.y - a.y) / (b.x - a.x);
        lines[found++] = {a.y + slope * (x0 - a.x), a.y + slope * (x1 - a.x), a.y + slope * (mid - a.x)};
    }
    if (found < 2) return false;
    const Line& low = lines[0].mid <= lines[1].mid ? lines[0] : lines[1];
    const Line& high = lines[0].mid <= lines[1].mid ? lines[1] : lines[0];
    piece = {x0, x1, low.y0, low.y1, high.y0, high.y1};
    return true;
}

bool Near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// Q continues P to the right when both bounding lines go on straight.
bool Continues(const Trapezoid& p, const Trapezoid& q, double tolerance) {
    if (!Near(p.x1, q.x0, tolerance) || !Near(p.bottom1, q.bottom0, tolerance) || !Near(p.top1, q.top0, tolerance))
        return false;
    const double pw = p.x1 - p.x0, qw = q.x1 - q.x0;
    // Compare slopes as cross products, so thin slabs do not magnify rounding.
    return Near((p.bottom1 - p.bottom0) * qw, (q.bottom1 - q.bottom0) * pw, tolerance * (pw + qw)) &&
           Near((p.top1 - p.top0) * qw, (q.top1 - q.top0) * pw, tolerance * (pw + qw));
}

}  // namespace

void SlabDecomposition::Run(const std::vector<glm::dvec2>& vertices, const std::vector<MeshTriangle>& triangles,
                            std::vector<Trapezoid>& out) {
    out.clear();
    if (vertices.empty() || triangles.empty()) return;
    glm::dvec2 low = vertices[0], high = vertices[0];
    for (const glm::dvec2& v : vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const double tolerance = RelativeTolerance * std::max({1.0, high.x - low.x, high.y - low.y});

    std::vector<double> cuts;
    cuts.reserve(vertices.size());
    for (const glm::dvec2& v : vertices) cuts.push_back(v.x);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [&](double a, double b) { return b - a <= tolerance; }), cuts.end());

    std::vector<Trapezoid> open, next, pieces;
    for (std::size_t s = 0; s + 1 < cuts.size(); ++s) {
        const double x0 = cuts[s], x1 = cuts[s + 1];
        pieces.clear();
        for (const MeshTriangle& t : triangles) {
            const glm::dvec2 p[3] = {vertices[t[0]], vertices[t[1]], vertices[t[2]]};
            if (std::max({p[0].x, p[1].x, p[2].x}) <= x0 || std::min({p[0].x, p[1].x, p[2].x}) >= x1) continue;
            Trapezoid piece;
            if (PieceOfTriangle(p, x0, x1, piece)) pieces.push_back(piece);
        }
        std::sort(pieces.begin(), pieces.end(), [](const Trapezoid& a, const Trapezoid& b) {
            return a.bottom0 + a.bottom1 < b.bottom0 + b.bottom1;
        });
        // Stack: a piece that starts where the previous one ends extends it.
        std::size_t stacked = 0;
        for (const Trapezoid& piece : pieces) {
            if (stacked > 0) {
                Trapezoid& below = pieces[stacked - 1];
                if (Near(below.top0, piece.bottom0, tolerance) && Near(below.top1, piece.bottom1, tolerance)) {
                    below.top0 = piece.top0;
                    below.top1 = piece.top1;
                    continue;
                }
            }
            pieces[stacked++] = piece;
        }
        pieces.resize(stacked);
        // Join: a piece that continues an open trapezoid of the previous slab extends it.
        next.clear();
        for (const Trapezoid& piece : pieces) {
            const auto it = std::find_if(open.begin(), open.end(), [&](const Trapezoid& p) { return Continues(p, piece, tolerance); });
            if (it == open.end()) {
                next.push_back(piece);
                continue;
            }
            Trapezoid joined = *it;
            joined.x1 = piece.x1;
            joined.bottom1 = piece.bottom1;
            joined.top1 = piece.top1;
            next.push_back(joined);
            open.erase(it);
        }
        out.insert(out.end(), open.begin(), open.end());
        open.swap(next);
    }
    out.insert(out.end(), open.begin(), open.end());
}

}  // namespace Engine
