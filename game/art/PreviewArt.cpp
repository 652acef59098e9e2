/*
 * Describes each picture as a name, a size and a paint callback, gathers them in one atlas and
 * registers that in a context. The callbacks measure in fractions of the painter's size and carry
 * their own copy of the look or stage number, because they may run long after Paint has returned.
 */
#include "game/art/PreviewArt.h"

#include <array>
#include <string>

#include "framework/ui/SpriteAtlasManager.h"
#include "framework/ui/art/StandardPalette.h"
#include "platform/graphics/paint/AtlasBuilder.h"

namespace Game {

using namespace Engine;
namespace Palette = Quorvel::Standard::StandardPalette;
using Quorvel::Standard::SpriteAtlasManager;

namespace {

// The body colour fills the whole figure; the badge colour is the lower end of the badge's
// gradient, which starts from PanelTop.
struct CharacterLook {
    Color body;
    Color badge;
};

// One body colour per character, each on a light badge of its own hue; the
// first is the runner red of the game's enemies.
constexpr std::array<CharacterLook, PreviewArt::CharacterCount> Characters{{
    {Palette::Hex(0xE8533F), Palette::Hex(0xFFE3DC)},
    {Palette::Hex(0x3D5AFE), Palette::Hex(0xDDE4FF)},
    {Palette::Hex(0x2BAE66), Palette::Hex(0xD9F5E5)},
    {Palette::Hex(0xFFB81C), Palette::Hex(0xFFF1CF)},
    {Palette::Hex(0x9B51E0), Palette::Hex(0xEEDFFC)},
    {Palette::Hex(0x00A8C6), Palette::Hex(0xD3F4FA)},
    {Palette::Hex(0xFF5A9E), Palette::Hex(0xFFDDEB)},
    {Palette::Hex(0x4A5366), Palette::Hex(0xE3E7EF)},
}};

constexpr Color Grass = Palette::Hex(0x7BC96F);
constexpr Color GrassDeep = Palette::Hex(0x5DAE52);
constexpr Color Hole = Palette::Hex(0x2B2B2B);
// Runner and Player repeat the body colours of characters 0 and 1, so change them together to keep
// portraits and thumbnails matching.
constexpr Color Runner = Palette::Hex(0xE8533F);
constexpr Color Player = Palette::Hex(0x3D5AFE);

/// A runner seen from the front: head, body and legs on a round badge.
void PaintCharacter(Painter& painter, const CharacterLook& look) {
    // All lengths scale with the width, so the picture must be square: at 160 the badge radius is
    // 70.4 pixels. Y grows downwards, so negative offsets lie above the centre.
    const float s = static_cast<float>(painter.Width());
    const Vec2 centre(0.5f * s);
    const Shape badge = Shape::Circle(centre, 0.44f * s);
    painter.DropShadow(badge, 0, 3, 3, Palette::Shadow);
    // The gradient runs exactly from the badge's top to its bottom: 0.5 - 0.44 = 0.06 and 0.5 +
    // 0.44 = 0.94.
    painter.Fill(badge, Brush::Vertical(0.06f * s, 0.94f * s, Palette::PanelTop, look.badge));
    const Shape head = Shape::Circle(centre + Vec2(0.0f, -0.17f * s), 0.11f * s);
    const Shape body = Shape::RoundedRect({centre + Vec2(-0.13f * s, -0.05f * s), Vec2(0.26f * s, 0.2f * s)}, 0.07f * s);
    const Shape legs = Shape::Segment(centre + Vec2(-0.06f * s, 0.14f * s), centre + Vec2(-0.08f * s, 0.28f * s), 0.07f * s)
                           .Union(Shape::Segment(centre + Vec2(0.06f * s, 0.14f * s), centre + Vec2(0.08f * s, 0.28f * s), 0.07f * s));
    const Shape arms = Shape::Segment(centre + Vec2(-0.12f * s, -0.02f * s), centre + Vec2(-0.2f * s, 0.1f * s), 0.06f * s)
                           .Union(Shape::Segment(centre + Vec2(0.12f * s, -0.02f * s), centre + Vec2(0.2f * s, 0.1f * s), 0.06f * s));
    painter.Fill(head.Union(body).Union(legs).Union(arms), look.body);
    // The eyes, so the figure faces the viewer.
    painter.Fill(Shape::Circle(centre + Vec2(-0.04f * s, -0.18f * s), 0.018f * s)
                     .Union(Shape::Circle(centre + Vec2(0.04f * s, -0.18f * s), 0.018f * s)),
                 Palette::PanelTop);
}

/// The field from above: the player at the bottom, the runners at the top,
/// the hole between them; later stages have more runners and the hole
/// elsewhere, so no two thumbnails look alike.
void PaintStage(Painter& painter, int stage) {
    const float w = static_cast<float>(painter.Width());
    const float h = static_cast<float>(painter.Height());
    const Shape field = Shape::RoundedRect({Vec2(0.04f * w, 0.05f * h), Vec2(0.92f * w, 0.9f * h)}, 0.08f * h);
    painter.DropShadow(field, 0, 2, 2, Palette::Shadow);
    painter.Fill(field, Brush::Vertical(0.05f * h, 0.95f * h, Grass, GrassDeep));
    // The remainder steps through all ten digits before repeating, keeping the hole between 0.3
    // and 0.7 of the width: stage 1 gives 7 and about 0.61, stage 2 gives 4 and about 0.48. Stage
    // 11 repeats stage 1's place but has more runners.
    const float holeX = (0.3f + 0.4f * static_cast<float>((stage * 37) % 10) / 9.0f) * w;
    painter.Fill(Shape::Circle(Vec2(holeX, 0.52f * h), (0.12f + 0.01f * static_cast<float>(stage % 4)) * h), Hole);
    // Integer division adds one runner every two stages: stages 1 and 2 show 2, stages 3 and 4
    // show 3, stage 20 shows 11.
    const int runners = 1 + (stage + 1) / 2;
    for (int i = 0; i < runners; ++i) {
        // Each runner stands in the middle of an equal slot; two runners land at 0.32 and 0.68 of
        // the width.
        const float x = (0.14f + 0.72f * (static_cast<float>(i) + 0.5f) / static_cast<float>(runners)) * w;
        // Every second runner sits lower. With 11 runners a slot is about 12.6 pixels wide and a
        // dot 12.8, so a straight row would overlap.
        const float y = (0.18f + 0.06f * static_cast<float>(i % 2)) * h;
        painter.Fill(Shape::Circle(Vec2(x, y), 0.05f * h), Runner);
    }
    painter.Fill(Shape::Circle(Vec2(0.5f * w, 0.84f * h), 0.065f * h), Player);
}

}  // namespace

std::shared_ptr<SpriteAtlas> PreviewArt::Paint() {
    AtlasBuilder builder;
    for (int id = 0; id < CharacterCount; ++id) {
        const CharacterLook look = Characters[static_cast<std::size_t>(id)];
        builder.Add(SpriteAtlasManager::TwoDigits(id), 160, 160, [look](Painter& p) { PaintCharacter(p, look); });
    }
    // Stages count from 1 and characters from 0, hence the different loop bounds.
    for (int stage = 1; stage <= StageCount; ++stage) {
        builder.Add(SpriteAtlasManager::StageName(stage), 192, 128, [stage](Painter& p) { PaintStage(p, stage); });
    }
    return builder.Build(std::string(AtlasName));
}

std::shared_ptr<SpriteAtlas> PreviewArt::Register(EngineContext& context) {
    std::shared_ptr<SpriteAtlas> atlas = Paint();
    SpriteAtlas::Register(context, atlas);
    return atlas;
}

}  // namespace Game
