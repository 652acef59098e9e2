/*
 * Turns a tally into one SVG string by appending elements in order. Two lambdas map a stage and a
 * rate to pixels, and the grid, marks and curves are placed through them. SVG paints in document
 * order, so the grid and the content problem marks come first and the curves lie over them. Rows
 * without runs are skipped, so a report cut short can still be drawn.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/Counted.h"
#include "app/Formatted.h"

namespace App {

namespace {

constexpr double Width = 760.0, Height = 440.0;
constexpr double Left = 60.0, Right = 150.0, Top = 40.0, Bottom = 50.0;
constexpr const char* Colours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f", "#17becf"};

/// The 95% Wilson interval of `won` in `runs`.
std::pair<double, double> Wilson(int won, int runs) {
    // `runs` must not be 0, as it divides. `n` is a double, which keeps `won / n` from being an
    // integer division.
    const double z = 1.96, n = runs, p = won / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    // Clamped because rounding can carry an end just past 0 or 1. With 0 won of 10, centre and
    // half are both about 0.139, so the band runs from 0 to about 0.28 rather than collapsing to
    // nothing.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace

std::string BalanceSvg(const BalanceTally& tally) {
    const int stages = tally.Stages();
    const double plotWidth = Width - Left - Right, plotHeight = Height - Top - Bottom;
    // The plot is 550 wide, so with 11 stages stage 2 lies at 60 + 550 * 1 / 10 = 115. A single
    // stage would divide by zero, so it goes in the middle.
    const auto x = [&](int stage) { return Left + (stages > 1 ? plotWidth * (stage - 1) / (stages - 1) : plotWidth / 2); };
    // SVG's y grows downwards, hence `1.0 - rate`: a rate of 1 is at the top margin, 40, and 0.5
    // at 215.
    const auto y = [&](double rate) { return Top + plotHeight * (1.0 - rate); };

    std::string svg = Formatted("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
                             "font-family=\"sans-serif\" font-size=\"12\">\n",
                             Width, Height, Width, Height);
    svg += Formatted("<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", Width, Height);
    svg += Formatted("<text x=\"%.0f\" y=\"22\" font-size=\"15\">Win rate per stage (%s per stage and skill)</text>\n", Left,
                  Counted(tally.Seeds(), "seed", "seeds").c_str());
    for (int percent = 0; percent <= 100; percent += 20) {
        const double at = y(percent / 100.0);
        svg += Formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", Left, at, Left + plotWidth, at);
        svg += Formatted("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%d%%</text>\n", Left - 6, at + 4, percent);
    }
    for (int stage = 1; stage <= stages; ++stage) {
        svg += Formatted("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%d</text>\n", x(stage), Top + plotHeight + 18, stage);
    }
    svg += Formatted("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">stage</text>\n", Left + plotWidth / 2, Height - 8);
    for (const int stage : tally.ContentProblems()) {
        svg += Formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#d62728\" stroke-dasharray=\"4 3\"/>\n", x(stage), Top,
                      x(stage), Top + plotHeight);
        svg += Formatted("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" fill=\"#d62728\">content problem</text>\n", x(stage), Top - 4);
    }

    const std::vector<float>& skills = tally.Skills();
    for (std::size_t s = 0; s < skills.size(); ++s) {
        // The palette repeats after its last colour. The red of the content problem marks is not
        // in it.
        const char* colour = Colours[s % std::size(Colours)];
        std::string line, upper, lower;
        for (const BalanceRow& row : tally.Rows()) {
            // Exact float comparison works here because the rows hold copies of these same skill
            // values.
            if (row.skill != skills[s] || row.runs == 0) continue;
            const auto [low, high] = Wilson(row.won, row.runs);
            line += Formatted("%.1f,%.1f ", x(row.stage), y(row.WinRate()));
            upper += Formatted("%.1f,%.1f ", x(row.stage), y(high));
            // Prepended, so the lower edge runs from right to left. Appended to `upper` it closes
            // the band as one outline instead of crossing itself.
            lower = Formatted("%.1f,%.1f ", x(row.stage), y(low)) + lower;
        }
        if (line.empty()) continue;
        svg += Formatted("<polygon points=\"%s\" fill=\"%s\" fill-opacity=\"0.15\" stroke=\"none\"/>\n", (upper + lower).c_str(), colour);
        svg += Formatted("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>\n", line.c_str(), colour);
        // A second pass, so that the points are painted over the finished line.
        for (const BalanceRow& row : tally.Rows()) {
            if (row.skill != skills[s] || row.runs == 0) continue;
            svg += Formatted("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"%s\"/>\n", x(row.stage), y(row.WinRate()), colour);
        }
        // The slot follows the skill's index, so a skill skipped for want of runs leaves a gap in
        // the legend.
        const double legend = Top + 10 + 22.0 * static_cast<double>(s);
        svg += Formatted("<rect x=\"%.1f\" y=\"%.1f\" width=\"18\" height=\"10\" fill=\"%s\"/>\n", Left + plotWidth + 16, legend - 9, colour);
        svg += Formatted("<text x=\"%.1f\" y=\"%.1f\">skill %.2f</text>\n", Left + plotWidth + 40, legend, skills[s]);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace App
