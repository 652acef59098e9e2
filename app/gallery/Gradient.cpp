/*
 * Tints a graphic's vertices by their corner in the quad. ModifyMesh converts both colours to 8
 * bits once, then multiplies each vertex's own colour, alpha included.
 */
#include "app/gallery/Gradient.h"

#include <cmath>

namespace Gallery {

using namespace Engine;

namespace {

// 255 stands for one: 200 by 255 stays 200, while 128 by 128 gives 64.25, rounded to 64.
std::uint8_t Scale(std::uint8_t channel, std::uint8_t by) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * static_cast<float>(by) / 255.0f));
}

Color32 Multiply(const Color32& a, const Color32& b) {
    return {Scale(a.r, b.r), Scale(a.g, b.g), Scale(a.b, b.b), Scale(a.a, b.a)};
}

}  // namespace

void Gradient::Describe(FieldList<Gradient>& f) {
    f.Field("top", &Gradient::top, Color::White());
    f.Field("bottom", &Gradient::bottom, Color::Black());
}

void Gradient::ModifyMesh(std::vector<UIVertex>& vertices) {
    const Color32 upper = top.ToColor32(), lower = bottom.ToColor32();
    // Quads list their corners top-left, top-right, bottom-right, bottom-left.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        UIVertex& v = vertices[i];
        // Corners 0 and 1 are the upper edge; the stream must consist of whole quads.
        v.color = Multiply(v.color, i % 4 < 2 ? upper : lower);
    }
}

}  // namespace Gallery
