#pragma once
// Paints a set of pictures into one texture and cuts a sprite atlas from it.
// Each picture is added with its size and a function that paints it; Build
// packs them in rows, tallest first, with clear pixels between neighbours (so
// bilinear sampling at one sprite's edge never reaches the next) and cuts the
// sprites. The painting waits until the texture's pixels are first needed
// (Texture's painted form): it hands each function a painter confined to its
// picture's cell, then bleeds the edge colours into the clear pixels. An atlas
// that nothing shows is never painted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/RectOffset.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/paint/Painter.h"

namespace Engine {

class AtlasBuilder {
public:
    /// Paints one picture; the painter's region is the picture, (0, 0) its top-left pixel.
    using Draw = std::function<void(Painter& painter)>;

    /// Adds a picture of `width` x `height` pixels (each above 0) named `name`;
    /// `border` (in the picture's pixels) and `pivot` go to its sprite.
    void Add(std::string name, int width, int height, Draw draw, const RectOffset& border = {}, const Vec2& pivot = Vec2(0.5f));

    /// Lays out every picture added in one texture named `atlasName`, painted
    /// when its pixels are first needed, and returns the atlas with a sprite
    /// for each, in the order added.
    [[nodiscard]] std::shared_ptr<SpriteAtlas> Build(const std::string& atlasName) const;

private:
    struct Picture {
        std::string name;
        int width;
        int height;
        Draw draw;
        RectOffset border;
        Vec2 pivot;
    };
    std::vector<Picture> pictures;
};

}  // namespace Engine
