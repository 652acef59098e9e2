#include "framework/ui/art/StandardArt.h"

#include <string>

#include "framework/ui/art/StandardPalette.h"
#include "platform/graphics/paint/AtlasBuilder.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

namespace Palette = StandardPalette;

/// A sprite's name inside the atlas: "Standard/Panel" is "Panel".
std::string Leaf(std::string_view name) { return std::string(name.substr(StandardArt::AtlasName.size() + 1)); }

float Width(const Painter& painter) { return static_cast<float>(painter.Width()); }
float Height(const Painter& painter) { return static_cast<float>(painter.Height()); }

// The panel's face keeps this margin to the sprite's edges for its shadow,
// which spreads three blur passes plus a pixel beyond the face, and lower by its offset.
constexpr float PanelMargin = 16;
constexpr float PanelRadius = 24;

void PaintPanel(Painter& painter) {
    const Shape face =
        Shape::RoundedRect({PanelMargin, PanelMargin, Width(painter) - 2 * PanelMargin, Height(painter) - 2 * PanelMargin}, PanelRadius);
    painter.DropShadow(face, 0, 3, 4, Palette::Shadow);
    painter.Fill(face, Brush::Vertical(PanelMargin, Height(painter) - PanelMargin, Palette::PanelTop, Palette::PanelBottom));
}

// A button is a rounded face on a lip of the same shape a few pixels lower,
// with a shadow under the lip; pressed, the face sinks onto the lip.
constexpr float ButtonSide = 10;
constexpr float ButtonTop = 8;
constexpr float ButtonLip = 5;
constexpr float ButtonBottom = 12;
constexpr float ButtonRadius = 24;
constexpr RectOffset ButtonBorder{ButtonSide + ButtonRadius, ButtonSide + ButtonRadius, ButtonTop + ButtonRadius,
                                  ButtonBottom + ButtonLip + ButtonRadius};

struct ButtonLook {
    Color faceTop;
    Color faceBottom;
    Color lip;
    bool pressed;
};

void PaintButton(Painter& painter, const ButtonLook& look) {
    const float faceHeight = Height(painter) - ButtonTop - ButtonLip - ButtonBottom;
    const float faceWidth = Width(painter) - 2 * ButtonSide;
    const Shape lip = Shape::RoundedRect({ButtonSide, ButtonTop + ButtonLip, faceWidth, faceHeight}, ButtonRadius);
    const float sunk = look.pressed ? ButtonLip - 1 : 0;
    const Shape face = Shape::RoundedRect({ButtonSide, ButtonTop + sunk, faceWidth, faceHeight}, ButtonRadius);
    if (look.pressed) {
        painter.DropShadow(lip, 0, 1, 2, Palette::Shadow);
    } else {
        painter.DropShadow(lip, 0, 2, 3, Palette::Shadow);
    }
    painter.Fill(lip, look.lip);
    painter.Fill(face, Brush::Vertical(ButtonTop + sunk, ButtonTop + sunk + faceHeight, look.faceTop, look.faceBottom));
}

// The star's tips are rounded by growing a slimmer star; its centre sits a
// little low, so the tip above and the two below keep equal margins.
Shape StarShape(const Painter& painter) {
    const Vec2 centre(0.5f * Width(painter), 0.51f * Height(painter));
    const float outer = 0.415f * Width(painter);
    return Shape::Star(centre, 5, outer, 0.43f * outer, 0.0f).Rounded(0.045f * Width(painter));
}

void PaintStar(Painter& painter) {
    const Shape star = StarShape(painter);
    painter.DropShadow(star, 0, 2, 2, Palette::Hex(0x8A5A00, 0.30f));
    painter.Fill(star, Brush::Vertical(0.1f * Height(painter), 0.85f * Height(painter), Palette::GoldLight, Palette::Gold));
    painter.Fill(star.Outline(2.5f), Palette::GoldDeep);
}

void PaintStarBorder(Painter& painter) {
    painter.Fill(StarShape(painter).Outline(0.065f * Width(painter)),
                 Brush::Vertical(0.1f * Height(painter), 0.85f * Height(painter), Palette::Gold, Palette::GoldDeep));
}

// The mark: a thick ring, and a stroke from inside it out through its lower
// right, the ring cut clear around the stroke.
void PaintLogoMark(Painter& painter) {
    const float size = Width(painter);
    const Vec2 centre(0.5f * size);
    const Vec2 tailFrom = centre + Vec2(0.07f * size);
    const Vec2 tailTo = centre + Vec2(0.305f * size);
    const Shape tail = Shape::Segment(tailFrom, tailTo, 0.125f * size);
    const Shape ring = Shape::Ring(centre, 0.39f * size, 0.26f * size).Subtract(tail.Rounded(0.04f * size));
    painter.Fill(ring, Brush::Linear(Vec2(0.15f * size), Vec2(0.85f * size), Palette::AccentLight, Palette::AccentDeep));
    painter.Fill(tail, Brush::Linear(tailFrom, tailTo, Palette::CoralLight, Palette::Coral));
}

void PaintBlind(Painter& painter) {
    const Vec2 size(Width(painter), Height(painter));
    painter.Fill(Shape::RoundedRect({Vec2(0.0f), size}, 0.0f),
                 Brush::Radial(0.5f * size, 0.7f * glm::length(size), Palette::BlindCentre, Palette::BlindEdge));
}

/// A white disc with a shadow, for a glyph on top; returns the disc's centre.
Vec2 PaintRoundButton(Painter& painter) {
    const Vec2 centre(0.5f * Width(painter), 0.47f * Height(painter));
    const float radius = 0.375f * Width(painter);
    const Shape disc = Shape::Circle(centre, radius);
    painter.DropShadow(disc, 0, 2, 2, Palette::Shadow);
    painter.Fill(disc, Brush::Vertical(centre.y - radius, centre.y + radius, Palette::SecondaryTop, Palette::SecondaryBottom));
    return centre;
}

void PaintClose(Painter& painter) {
    const Vec2 centre = PaintRoundButton(painter);
    const float arm = 0.125f * Width(painter);
    const float stroke = 0.08f * Width(painter);
    painter.Fill(Shape::Segment(centre - Vec2(arm), centre + Vec2(arm), stroke)
                     .Union(Shape::Segment(centre + Vec2(arm, -arm), centre + Vec2(-arm, arm), stroke)),
                 Palette::Muted);
}

void PaintBack(Painter& painter) {
    const Vec2 centre = PaintRoundButton(painter);
    const float arm = 0.155f * Width(painter);
    const float stroke = 0.08f * Width(painter);
    // The chevron's point lies left of the centre, its open side right, so it looks centred.
    const Vec2 point = centre - Vec2(0.07f * Width(painter), 0.0f);
    const Vec2 ends = point + Vec2(arm, 0.0f);
    painter.Fill(Shape::Segment(ends - Vec2(0.0f, arm), point, stroke).Union(Shape::Segment(point, ends + Vec2(0.0f, arm), stroke)),
                 Palette::Muted);
}

/// A loudspeaker on a round button, its cone facing right; returns the button's centre.
Vec2 PaintSpeaker(Painter& painter) {
    const Vec2 centre = PaintRoundButton(painter);
    const float w = Width(painter);
    const Vec2 c = centre - Vec2(0.05f * w, 0.0f);
    const Shape speaker = Shape::Polygon({c + Vec2(-0.15f * w, -0.065f * w), c + Vec2(-0.05f * w, -0.065f * w),
                                          c + Vec2(0.06f * w, -0.16f * w), c + Vec2(0.06f * w, 0.16f * w),
                                          c + Vec2(-0.05f * w, 0.065f * w), c + Vec2(-0.15f * w, 0.065f * w)});
    painter.Fill(speaker.Rounded(0.01f * w), Palette::Ink);
    return centre;
}

void PaintSoundOn(Painter& painter) {
    const Vec2 centre = PaintSpeaker(painter);
    const float w = Width(painter);
    // Two sound waves: rings around the cone, cut to their right halves.
    const Vec2 source = centre + Vec2(0.01f * w, 0.0f);
    const Shape leftSide = Shape::RoundedRect({source - Vec2(0.5f * w, 0.5f * w), Vec2(0.54f * w, w)}, 0.0f);
    const Shape waves = Shape::Ring(source, 0.15f * w, 0.11f * w).Union(Shape::Ring(source, 0.26f * w, 0.22f * w));
    painter.Fill(waves.Subtract(leftSide), Palette::Accent);
}

void PaintSoundOff(Painter& painter) {
    const Vec2 centre = PaintSpeaker(painter);
    const float w = Width(painter);
    const Vec2 cross = centre + Vec2(0.16f * w, 0.0f);
    const float arm = 0.075f * w;
    const float stroke = 0.06f * w;
    painter.Fill(Shape::Segment(cross - Vec2(arm), cross + Vec2(arm), stroke)
                     .Union(Shape::Segment(cross + Vec2(arm, -arm), cross + Vec2(-arm, arm), stroke)),
                 Palette::Coral);
}

void PaintSettings(Painter& painter) {
    const Vec2 centre = PaintRoundButton(painter);
    const float w = Width(painter);
    // A gear: eight rounded teeth round a wheel with a hole.
    const Shape teeth = Shape::Star(centre, 8, 0.24f * w, 0.17f * w, 22.5f).Rounded(0.02f * w);
    const Shape gear = teeth.Union(Shape::Circle(centre, 0.19f * w)).Subtract(Shape::Circle(centre, 0.08f * w));
    painter.Fill(gear, Palette::Muted);
}

void PaintDot(Painter& painter) {
    painter.Fill(Shape::Circle(Vec2(0.5f * Width(painter)), 0.42f * Width(painter)), Color::White());
}

// A ring with its lower-left quarter cut away, lighter towards the open end.
void PaintSpinner(Painter& painter) {
    const float size = Width(painter);
    const Vec2 centre(0.5f * size);
    const Shape gap = Shape::Polygon({centre, Vec2(0.0f, 0.5f * size), Vec2(0.0f, size), Vec2(0.5f * size, size)});
    const Shape ring = Shape::Ring(centre, 0.42f * size, 0.29f * size).Subtract(gap);
    painter.Fill(ring, Brush::Linear(Vec2(0.0f, 0.5f * size), Vec2(0.5f * size, size), Palette::AccentDeep, Palette::AccentLight));
}

}  // namespace

std::shared_ptr<SpriteAtlas> StandardArt::Paint() {
    AtlasBuilder builder;
    constexpr float PanelBorder = PanelMargin + PanelRadius;
    builder.Add(Leaf(Panel), 96, 96, PaintPanel, RectOffset{PanelBorder, PanelBorder, PanelBorder, PanelBorder});
    builder.Add(
        Leaf(Button), 160, 80,
        [](Painter& p) { PaintButton(p, {Palette::AccentLight, Palette::Accent, Palette::AccentDeep, false}); }, ButtonBorder);
    builder.Add(
        Leaf(ButtonPressed), 160, 80,
        [](Painter& p) { PaintButton(p, {Palette::Accent, Palette::AccentDeep, Palette::AccentDeep, true}); }, ButtonBorder);
    builder.Add(
        Leaf(ButtonSecondary), 160, 80,
        [](Painter& p) { PaintButton(p, {Palette::SecondaryTop, Palette::SecondaryBottom, Palette::SecondaryLip, false}); },
        ButtonBorder);
    builder.Add(Leaf(Star), 96, 96, PaintStar);
    builder.Add(Leaf(StarBorder), 96, 96, PaintStarBorder);
    builder.Add(Leaf(LogoMark), 256, 256, PaintLogoMark);
    builder.Add(Leaf(Blind), 64, 64, PaintBlind);
    builder.Add(Leaf(Close), 64, 64, PaintClose);
    builder.Add(Leaf(Back), 64, 64, PaintBack);
    builder.Add(Leaf(Dot), 24, 24, PaintDot);
    builder.Add(Leaf(SoundOn), 96, 96, PaintSoundOn);
    builder.Add(Leaf(SoundOff), 96, 96, PaintSoundOff);
    builder.Add(Leaf(Settings), 96, 96, PaintSettings);
    builder.Add(Leaf(Spinner), 64, 64, PaintSpinner);
    return builder.Build(std::string(AtlasName));
}

std::shared_ptr<SpriteAtlas> StandardArt::Register(EngineContext& context) {
    std::shared_ptr<SpriteAtlas> atlas = Paint();
    SpriteAtlas::Register(context, atlas);
    return atlas;
}

}  // namespace Quorvel::Standard
