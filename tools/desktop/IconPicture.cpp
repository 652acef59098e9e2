#include "tools/desktop/IconPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/paint/Painter.h"

namespace Icon {
namespace {

struct RunnerPlace {
    float turns;     ///< where round the hole, in turns clockwise from the right
    float distance;  ///< from the middle, in units of the icon's half size
    float radius;    ///< in the same units
    Engine::Color colour;
};

// Nearer the hole a runner is smaller, as it tips over the rim.
constexpr RunnerPlace Runners[] = {
    {0.08f, 0.70f, 0.085f, {1.00f, 0.45f, 0.35f}},
    {0.36f, 0.66f, 0.075f, {1.00f, 0.80f, 0.25f}},
    {0.62f, 0.60f, 0.065f, {0.45f, 0.90f, 0.55f}},
    {0.84f, 0.50f, 0.050f, {0.55f, 0.75f, 1.00f}},
};

}  // namespace

Engine::Bitmap PaintIcon(int size) {
    Engine::Bitmap bitmap(size, size);
    Engine::Painter painter(bitmap);
    const float s = static_cast<float>(size);
    const float unit = s * 0.5f;
    const Engine::Vec2 middle(unit, unit);

    // The tile, with room round it for its shadow.
    const float margin = s * 0.06f;
    const Engine::Shape tile = Engine::Shape::RoundedRect({margin, margin, s - 2.0f * margin, s - 2.0f * margin}, s * 0.18f);
    const int shadow = std::max(1, size / 64);
    painter.DropShadow(tile, 0, shadow, 2 * shadow, {0.0f, 0.0f, 0.0f, 0.35f});
    painter.Fill(tile, Engine::Brush::Vertical(margin, s - margin, {0.10f, 0.12f, 0.36f}, {0.04f, 0.36f, 0.42f}));

    // The hole: a soft glow, the bright rim, then the dark inside deepening to its centre.
    const float hole = unit * 0.36f;
    painter.Fill(Engine::Shape::Circle(middle, hole * 1.45f),
                 Engine::Brush::Radial(middle, hole * 1.45f, {0.45f, 0.95f, 1.00f, 0.55f}, {0.45f, 0.95f, 1.00f, 0.0f}));
    painter.Fill(Engine::Shape::Ring(middle, hole * 1.08f, hole), Engine::Color{0.70f, 1.00f, 1.00f});
    painter.Fill(Engine::Shape::Circle(middle, hole),
                 Engine::Brush::Radial(middle, hole, {0.00f, 0.00f, 0.02f}, {0.08f, 0.05f, 0.16f}));

    for (const RunnerPlace& runner : Runners) {
        const float angle = 2.0f * std::numbers::pi_v<float> * runner.turns;
        const Engine::Vec2 centre = middle + unit * runner.distance * Engine::Vec2(std::cos(angle), std::sin(angle));
        const Engine::Shape body = Engine::Shape::Circle(centre, unit * runner.radius);
        painter.DropShadow(body, 0, shadow, shadow, {0.0f, 0.0f, 0.0f, 0.40f});
        painter.Fill(body, runner.colour);
    }
    return bitmap;
}

}  // namespace Icon
