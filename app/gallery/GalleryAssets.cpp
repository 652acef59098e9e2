#include "app/gallery/GalleryAssets.h"

#include <array>
#include <cmath>
#include <memory>

#include "framework/services/art/FlagArt.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/paint/AtlasBuilder.h"
#include "platform/graphics/paint/Bitmap.h"
#include "platform/graphics/paint/Painter.h"

namespace Gallery {

using namespace Engine;

namespace {

constexpr int Cell = 64;
constexpr float Middle = Cell * 0.5f;
constexpr int TileTexture = 128;
constexpr int Tiles = 4;  // per side

/// A point of a cell given in the cell's half widths from its middle (y down).
Vec2 InCell(float x, float y) { return Vec2(Middle) + Middle * Vec2(x, y); }

/// Paints `shape` in white: an image's colour tints it.
AtlasBuilder::Draw White(Shape (*shape)()) {
    return [shape](Painter& painter) { painter.Fill(shape(), Color::White()); };
}

Shape Circle() { return Shape::Circle(Vec2(Middle), 0.9f * Middle); }
Shape Ring() { return Shape::Ring(Vec2(Middle), 0.9f * Middle, 0.6f * Middle); }
Shape Diamond() { return Shape::Polygon({InCell(0, -0.92f), InCell(0.92f, 0), InCell(0, 0.92f), InCell(-0.92f, 0)}); }
Shape Star() { return Shape::Star(Vec2(Middle), 5, 0.92f * Middle, 0.4f * Middle); }

/// An orange disc shading to red downwards, with a white rim: a sprite with colours of its own.
void PaintBadge(Painter& painter) {
    painter.Fill(Shape::Circle(Vec2(Middle), 0.9f * Middle), Color::White());
    painter.Fill(Shape::Circle(Vec2(Middle), 0.72f * Middle),
                 Brush::Vertical(0.5f, Cell - 0.5f, Color(1.0f, 200.0f / 255, 40.0f / 255), Color(1.0f, 80.0f / 255, 60.0f / 255)));
}

void RegisterAtlas(EngineContext& context) {
    AtlasBuilder builder;
    builder.Add("Circle", Cell, Cell, White(Circle));
    builder.Add("Ring", Cell, Cell, White(Ring));
    builder.Add("Diamond", Cell, Cell, White(Diamond));
    builder.Add("Star", Cell, Cell, White(Star));
    builder.Add("Badge", Cell, Cell, PaintBadge);
    SpriteAtlas::Register(context, builder.Build("Gallery"));
}

/// Tiles whose hue runs left to right and lightness top to bottom, a white line
/// along the top and left of each.
/// Painted when first shown, as the atlases are.
void RegisterTiles(EngineContext& context) {
    const auto paint = [] {
        constexpr int Tile = TileTexture / Tiles;
        constexpr std::array<Color, Tiles> hues{{{239.0f / 255, 83.0f / 255, 80.0f / 255},
                                                 {1.0f, 183.0f / 255, 77.0f / 255},
                                                 {102.0f / 255, 187.0f / 255, 106.0f / 255},
                                                 {66.0f / 255, 165.0f / 255, 245.0f / 255}}};
        Bitmap bitmap(TileTexture, TileTexture);
        Painter painter(bitmap);
        painter.Fill(Shape::RoundedRect({0, 0, TileTexture, TileTexture}, 0), Color::White());
        for (int row = 0; row < Tiles; ++row) {
            const float light = 1.0f - 0.22f * static_cast<float>(row);
            for (int column = 0; column < Tiles; ++column) {
                const Color& hue = hues[static_cast<std::size_t>(column)];
                painter.Fill(
                    Shape::RoundedRect({static_cast<float>(column * Tile + 1), static_cast<float>(row * Tile + 1), Tile - 1, Tile - 1}, 0),
                    Color(hue.r * light, hue.g * light, hue.b * light));
            }
        }
        return bitmap.BottomRowFirst();
    };
    AssetRegistry<Texture>::Of(context).Add("GalleryTiles", std::make_shared<Texture>("GalleryTiles", TileTexture, TileTexture, paint));
}

}  // namespace

void RegisterGalleryAssets(EngineContext& context) {
    RegisterAtlas(context);
    RegisterTiles(context);
    Quorvel::Standard::FlagArt::Register(context);
}

}  // namespace Gallery
