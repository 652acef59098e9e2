#include "app/gallery/GalleryAssets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/Texture.h"

namespace Gallery {

using namespace Engine;

namespace {

constexpr int Cell = 64;
constexpr int AtlasSprites = 5;
constexpr int TileTexture = 128;
constexpr int Tiles = 4;  // per side
// Each pixel's coverage is sampled on a grid of this many points per side, for smooth edges.
constexpr int Samples = 4;

struct Rgba {
    std::uint8_t r, g, b, a;
};

/// Pixels, top row first, as the texture's block writes take them.
class Pixels {
public:
    Pixels(int width, int height) : width(width), bytes(static_cast<std::size_t>(width * height) * 4, 0) {}

    void Set(int x, int y, const Rgba& c) {
        std::uint8_t* p = bytes.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    const std::uint8_t* Data() const { return bytes.data(); }
    int Stride() const { return width * 4; }

private:
    int width;
    std::vector<std::uint8_t> bytes;
};

/// Coordinates inside a cell, centred, y up, the cell's half width being 1.
using Inside = std::function<bool(float x, float y)>;

float Coverage(int px, int py, const Inside& inside) {
    int hits = 0;
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / Samples) / (Cell * 0.5f) - 1.0f;
            const float y = 1.0f - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / Samples) / (Cell * 0.5f);
            hits += inside(x, y) ? 1 : 0;
        }
    }
    return static_cast<float>(hits) / (Samples * Samples);
}

/// Draws a white shape into the cell at column `column`, its opacity the shape's coverage.
void DrawShape(Pixels& pixels, int column, const Inside& inside) {
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * Coverage(x, y, inside)));
            pixels.Set(column * Cell + x, y, {255, 255, 255, alpha});
        }
    }
}

bool InStar(float x, float y) {
    // A five-pointed star, one point up. Folded by its symmetry into the wedge
    // from a point (angle 0) to the next notch (a tenth of a turn), a spot is
    // inside when it lies on the centre's side of the edge from point to notch.
    constexpr float Outer = 0.92f, Inner = 0.4f;
    constexpr float Wedge = 2.0f * 180.0f * Deg2Rad / 10.0f;
    const float turned = std::fmod(std::fabs(std::atan2(x, y)), 2.0f * Wedge);
    const float angle = turned <= Wedge ? turned : 2.0f * Wedge - turned;
    const float r = std::hypot(x, y);
    const float px = r * std::sin(angle), py = r * std::cos(angle);
    const float notchX = Inner * std::sin(Wedge), notchY = Inner * std::cos(Wedge);
    return notchX * (py - Outer) - (notchY - Outer) * px <= 0.0f;
}

/// An orange disc shading to red downwards, with a white rim: a sprite with colours of its own.
void DrawBadge(Pixels& pixels, int column) {
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const float disc = Coverage(x, y, [](float u, float v) { return u * u + v * v <= 0.9f * 0.9f; });
            const float face = Coverage(x, y, [](float u, float v) { return u * u + v * v <= 0.72f * 0.72f; });
            const float down = static_cast<float>(y) / (Cell - 1);
            const auto mix = [face](float inner, float rim) { return static_cast<std::uint8_t>(std::lround(inner * face + rim * (1.0f - face))); };
            pixels.Set(column * Cell + x, y,
                       {mix(255.0f, 255.0f), mix(200.0f - 120.0f * down, 255.0f), mix(40.0f + 20.0f * down, 255.0f),
                        static_cast<std::uint8_t>(std::lround(255.0f * disc))});
        }
    }
}

std::shared_ptr<Texture> Upload(const char* name, int width, int height, const Pixels& pixels) {
    auto texture = std::make_shared<Texture>(name, width, height);
    texture->WriteBlockTopDown(0, 0, width, height, pixels.Data(), pixels.Stride());
    return texture;
}

void RegisterAtlas(EngineContext& context) {
    Pixels pixels(Cell * AtlasSprites, Cell);
    DrawShape(pixels, 0, [](float x, float y) { return x * x + y * y <= 0.9f * 0.9f; });
    DrawShape(pixels, 1, [](float x, float y) {
        const float r2 = x * x + y * y;
        return r2 <= 0.9f * 0.9f && r2 >= 0.6f * 0.6f;
    });
    DrawShape(pixels, 2, [](float x, float y) { return std::fabs(x) + std::fabs(y) <= 0.92f; });
    DrawShape(pixels, 3, InStar);
    DrawBadge(pixels, 4);
    auto atlas = std::make_shared<SpriteAtlas>("Gallery", Upload("Gallery", Cell * AtlasSprites, Cell, pixels));
    const std::array<const char*, AtlasSprites> names{"Circle", "Ring", "Diamond", "Star", "Badge"};
    for (int i = 0; i < AtlasSprites; ++i) {
        (void)atlas->AddSprite(names[static_cast<std::size_t>(i)], Rect(static_cast<float>(i * Cell), 0.0f, Cell, Cell));
    }
    SpriteAtlas::Register(context, atlas);
}

/// Tiles whose hue runs left to right and lightness top to bottom, a white line between them.
void RegisterTiles(EngineContext& context) {
    Pixels pixels(TileTexture, TileTexture);
    constexpr int Tile = TileTexture / Tiles;
    constexpr std::array<Rgba, Tiles> hues{{{239, 83, 80, 255}, {255, 183, 77, 255}, {102, 187, 106, 255}, {66, 165, 245, 255}}};
    for (int y = 0; y < TileTexture; ++y) {
        for (int x = 0; x < TileTexture; ++x) {
            const bool line = x % Tile == 0 || y % Tile == 0;
            const Rgba hue = hues[static_cast<std::size_t>(x / Tile)];
            const float light = 1.0f - 0.22f * static_cast<float>(y / Tile);
            const auto shade = [light](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * light)); };
            pixels.Set(x, y, line ? Rgba{255, 255, 255, 255} : Rgba{shade(hue.r), shade(hue.g), shade(hue.b), 255});
        }
    }
    AssetRegistry<Texture>::Of(context).Add("GalleryTiles", Upload("GalleryTiles", TileTexture, TileTexture, pixels));
}

}  // namespace

void RegisterGalleryAssets(EngineContext& context) {
    RegisterAtlas(context);
    RegisterTiles(context);
}

}  // namespace Gallery
