#include "tools/promo/PromoPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Promo {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;
constexpr int Runners = 12;

struct Colour {
    double r, g, b;
};

Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// A bright colour around the hue wheel, `hue` in turns.
Colour Hue(double hue) {
    auto channel = [hue](double offset) { return 0.5 + 0.5 * std::cos(Tau * (hue + offset)); };
    return {channel(0.0), channel(2.0 / 3.0), channel(1.0 / 3.0)};
}

std::uint8_t Byte(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5); }

}  // namespace

std::vector<std::uint8_t> DrawPicture(int index, int count, int width, int height) {
    const double phase = static_cast<double>(index) / count;  // 0..1 over the clip
    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double unit = std::min(width, height) * 0.5;
    const double holeRadius = unit * (0.30 + 0.04 * std::sin(Tau * phase * 2.0));

    // Where each runner is: on a spiral that ends in the hole. Each runner
    // starts one twelfth of the clip after the one before, so the ring turns
    // and feeds the hole evenly, and the last picture leads into the first.
    struct Runner {
        double x, y, radius;
        Colour colour;
    };
    Runner runners[Runners];
    for (int i = 0; i < Runners; ++i) {
        const double life = std::fmod(phase + static_cast<double>(i) / Runners, 1.0);
        const double distance = unit * (1.6 - 1.45 * life);
        const double angle = Tau * (static_cast<double>(i) / Runners + 0.6 * life);
        runners[i] = {cx + distance * std::cos(angle), cy + distance * std::sin(angle) * 0.8,
                      unit * 0.07 * (1.0 - 0.6 * life), Hue(static_cast<double>(i) / Runners)};
    }

    const Colour top = Mix({0.05, 0.08, 0.25}, {0.20, 0.05, 0.30}, 0.5 + 0.5 * std::sin(Tau * phase));
    const Colour bottom = Mix({0.02, 0.30, 0.35}, {0.05, 0.15, 0.40}, 0.5 + 0.5 * std::cos(Tau * phase));
    const Colour rim = Hue(phase);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double distance = std::hypot(dx, dy);
            // The field, with soft diagonal waves that drift across it.
            Colour c = Mix(top, bottom, static_cast<double>(y) / height);
            const double wave = 0.5 + 0.5 * std::sin((x + y) * 0.035 - Tau * phase * 2.0);
            c = Mix(c, rim, 0.12 * wave);
            // The hole: a glowing rim, then the dark inside that deepens to its centre.
            const double edge = distance - holeRadius;
            if (edge < 0.0) {
                c = Mix({0.0, 0.0, 0.02}, {0.06, 0.04, 0.10}, distance / holeRadius);
            } else {
                c = Mix(c, rim, std::exp(-edge / (unit * 0.05)) * 0.8);
            }
            for (const Runner& r : runners) {
                const double d = std::hypot(x + 0.5 - r.x, y + 0.5 - r.y);
                if (d < r.radius) {
                    // Runners going over the rim fade into the dark.
                    const double fade = std::clamp((std::hypot(r.x - cx, r.y - cy) - holeRadius * 0.6) / (holeRadius * 0.4), 0.0, 1.0);
                    c = Mix(c, Mix(r.colour, {1.0, 1.0, 1.0}, 0.35 * (1.0 - d / r.radius)), fade);
                }
            }
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    }
    return pixels;
}

}  // namespace Promo
