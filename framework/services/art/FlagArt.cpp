/*
 * Paints country flags from plain shapes and gathers them into one sprite atlas. A table pairs
 * each country name with a drawing function, and the small helpers before it draw the bands,
 * crosses, discs and stars these functions share. Coordinates are pixels from the top left corner
 * with y growing downwards, and a later fill covers an earlier one, so each flag goes from its
 * field to its emblem. The same table gives the list of names and feeds the atlas builder, which
 * takes over the functions; they capture nothing, so they can run after the table is gone.
 */
#include "framework/services/art/FlagArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/graphics/paint/AtlasBuilder.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

// The size as floats, so that divisions such as H / 3 or 5 * H / 9 keep their fractions. Many
// positions below are plain pixel numbers chosen for 96 x 64: changing Width or Height would move
// the bands but not those emblems.
constexpr float W = FlagArt::Width;
constexpr float H = FlagArt::Height;

// Splits 0xRRGGBB into channels from 0 to 1, always opaque. For example 0xFF9933 gives 255, 153
// and 51, so 1.0, 0.6 and 0.2.
constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

constexpr Color White = Hex(0xFFFFFF);

// A rounded rectangle with corner radius 0 is a plain one; x and y are its top left corner.
void Box(Painter& p, float x, float y, float w, float h, const Color& c) { p.Fill(Shape::RoundedRect({x, y, w, h}, 0.0f), c); }

/// Equal stripes from top to bottom.
void Horizontal(Painter& p, std::initializer_list<std::uint32_t> colours) {
    // Bands are equal, so a wider stripe is made by repeating its colour. Colombia passes four
    // colours, 16 pixels each: yellow twice fills 0 to 32, blue 32 to 48 and red 48 to 64.
    const float band = H / static_cast<float>(colours.size());
    float y = 0.0f;
    for (const std::uint32_t c : colours) {
        Box(p, 0, y, W, band, Hex(c));
        y += band;
    }
}

/// Equal stripes from the hoist to the fly.
void Vertical(Painter& p, std::initializer_list<std::uint32_t> colours) {
    // Three colours give bands 32 pixels wide, which is the room a middle emblem has.
    const float band = W / static_cast<float>(colours.size());
    float x = 0.0f;
    for (const std::uint32_t c : colours) {
        Box(p, x, 0, band, H, Hex(c));
        x += band;
    }
}

/// A cross whose upright stands at `x` (its middle), `width` wide.
void Cross(Painter& p, float x, float width, const Color& c) {
    // Both bars have the same thickness, and the level one is always centred on H / 2; only the
    // upright can be moved.
    Box(p, x - width / 2, 0, width, H, c);
    Box(p, 0, H / 2 - width / 2, W, width, c);
}

/// A Nordic cross on `field`, with an inner cross when `inner` is given.
void Nordic(Painter& p, std::uint32_t field, std::uint32_t cross, std::uint32_t inner = 0, bool hasInner = false) {
    Box(p, 0, 0, W, H, Hex(field));
    // The upright stands at 34, left of the middle at 48. With an inner cross the outer one is 16
    // wide (26 to 42) and the inner 8 (30 to 38), which leaves a border of 4 on each side. The
    // separate flag is needed because an inner colour of 0 is a valid black.
    Cross(p, 34, hasInner ? 16 : 12, Hex(cross));
    if (hasInner) Cross(p, 34, 8, Hex(inner));
}

void Disc(Painter& p, float x, float y, float r, std::uint32_t c) { p.Fill(Shape::Circle({x, y}, r), Hex(c)); }

// An inner radius of 0.382 times the outer is the proportion of the regular pentagram, whose edges
// run straight on from point to point.
void Star(Painter& p, float x, float y, float r, std::uint32_t c, float degrees = 0.0f) {
    p.Fill(Shape::Star({x, y}, 5, r, 0.382f * r, degrees), Hex(c));
}

void Triangle(Painter& p, Vec2 a, Vec2 b, Vec2 c, std::uint32_t colour) { p.Fill(Shape::Polygon({a, b, c}), Hex(colour)); }

/// A crescent opening to the fly: a disc with a smaller one cut out, moved flywards.
void Crescent(Painter& p, float x, float y, float r, float cut, float shift, const Color& c) {
    // The back is r - cut + shift thick, and the crescent is open only if shift + cut is greater
    // than r. With 16, 13 and 4 the back is 7 thick and the cut passes the disc's far edge by 1; a
    // smaller shift could leave a closed ring.
    p.Fill(Shape::Circle({x, y}, r).Subtract(Shape::Circle({x + shift, y}, cut)), c);
}

using Draw = std::function<void(Painter&)>;

// Builds the whole table anew on each call. Its order is the order of Countries and of the sprites
// added to the atlas. The names are views of string literals, so they stay valid after the table
// is destroyed. They must be matched exactly: "Cote d’Ivoire" is written with the curly apostrophe
// U+2019, not the ASCII one.
std::vector<std::pair<std::string_view, Draw>> Flags() {
    return {
        {"France", [](Painter& p) { Vertical(p, {0x0055A4, 0xFFFFFF, 0xEF4135}); }},
        {"Italy", [](Painter& p) { Vertical(p, {0x009246, 0xFFFFFF, 0xCE2B37}); }},
        {"Ireland", [](Painter& p) { Vertical(p, {0x169B62, 0xFFFFFF, 0xFF883E}); }},
        {"Belgium", [](Painter& p) { Vertical(p, {0x000000, 0xFDDA24, 0xEF3340}); }},
        {"Romania", [](Painter& p) { Vertical(p, {0x002B7F, 0xFCD116, 0xCE1126}); }},
        {"Mali", [](Painter& p) { Vertical(p, {0x14B53A, 0xFCD116, 0xCE1126}); }},
        {"Nigeria", [](Painter& p) { Vertical(p, {0x008751, 0xFFFFFF, 0x008751}); }},
        {"Peru", [](Painter& p) { Vertical(p, {0xD91023, 0xFFFFFF, 0xD91023}); }},
        {"Chad", [](Painter& p) { Vertical(p, {0x002664, 0xFECB00, 0xC60C30}); }},
        {"Guinea", [](Painter& p) { Vertical(p, {0xCE1126, 0xFCD116, 0x009460}); }},
        {"Cote d\u2019Ivoire", [](Painter& p) { Vertical(p, {0xF77F00, 0xFFFFFF, 0x009E60}); }},
        {"Mexico",
         [](Painter& p) {
             Vertical(p, {0x006847, 0xFFFFFF, 0xCE1126});
             Disc(p, W / 2, H / 2, 9, 0x8C5A2B);
         }},
        {"Canada",
         [](Painter& p) {
             Box(p, 0, 0, W, H, White);
             Box(p, 0, 0, W / 4, H, Hex(0xD52B1E));
             Box(p, 3 * W / 4, 0, W / 4, H, Hex(0xD52B1E));
             // A seven-pointed star and a short stem stand in for the leaf. The stem starts at H /
             // 2, inside the star, so the two join without a gap.
             p.Fill(Shape::Star({W / 2, H / 2 - 2}, 7, 17, 8, 0.0f), Hex(0xD52B1E));
             Box(p, W / 2 - 1.5f, H / 2, 3, 14, Hex(0xD52B1E));
         }},
        {"Germany", [](Painter& p) { Horizontal(p, {0x000000, 0xDD0000, 0xFFCE00}); }},
        {"Netherlands", [](Painter& p) { Horizontal(p, {0xAE1C28, 0xFFFFFF, 0x21468B}); }},
        {"Russia", [](Painter& p) { Horizontal(p, {0xFFFFFF, 0x0039A6, 0xD52B1E}); }},
        {"Austria", [](Painter& p) { Horizontal(p, {0xED2939, 0xFFFFFF, 0xED2939}); }},
        {"Hungary", [](Painter& p) { Horizontal(p, {0xCE2939, 0xFFFFFF, 0x477050}); }},
        {"Bulgaria", [](Painter& p) { Horizontal(p, {0xFFFFFF, 0x00966E, 0xD62612}); }},
        {"Estonia", [](Painter& p) { Horizontal(p, {0x0072CE, 0x000000, 0xFFFFFF}); }},
        {"Lithuania", [](Painter& p) { Horizontal(p, {0xFDB913, 0x006A44, 0xC1272D}); }},
        {"Poland", [](Painter& p) { Horizontal(p, {0xFFFFFF, 0xDC143C}); }},
        {"Ukraine", [](Painter& p) { Horizontal(p, {0x0057B7, 0xFFD700}); }},
        {"Indonesia", [](Painter& p) { Horizontal(p, {0xFF0000, 0xFFFFFF}); }},
        {"Colombia", [](Painter& p) { Horizontal(p, {0xFCD116, 0xFCD116, 0x003893, 0xCE1126}); }},
        {"Yemen", [](Painter& p) { Horizontal(p, {0xCE1126, 0xFFFFFF, 0x000000}); }},
        {"Sierra Leone", [](Painter& p) { Horizontal(p, {0x1EB53A, 0xFFFFFF, 0x0072C6}); }},
        {"Gabon", [](Painter& p) { Horizontal(p, {0x009E60, 0xFCD116, 0x3A75C4}); }},
        {"Luxembourg", [](Painter& p) { Horizontal(p, {0xEA141D, 0xFFFFFF, 0x51ADDA}); }},
        {"Armenia", [](Painter& p) { Horizontal(p, {0xD90012, 0x0033A0, 0xF2A800}); }},
        {"Bolivia", [](Painter& p) { Horizontal(p, {0xD52B1E, 0xF9E300, 0x007934}); }},
        {"Spain", [](Painter& p) { Horizontal(p, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B}); }},
        {"Thailand", [](Painter& p) { Horizontal(p, {0xA51931, 0xF4F5F8, 0x2D2A4A, 0x2D2A4A, 0xF4F5F8, 0xA51931}); }},
        {"Egypt",
         [](Painter& p) {
             Horizontal(p, {0xCE1126, 0xFFFFFF, 0x000000});
             Disc(p, W / 2, H / 2, 6, 0xC09300);
         }},
        {"Argentina",
         [](Painter& p) {
             Horizontal(p, {0x74ACDF, 0xFFFFFF, 0x74ACDF});
             p.Fill(Shape::Star({W / 2, H / 2}, 16, 9, 6, 0.0f), Hex(0xF6B40E));
         }},
        {"India",
         [](Painter& p) {
             Horizontal(p, {0xFF9933, 0xFFFFFF, 0x138808});
             p.Fill(Shape::Ring({W / 2, H / 2}, 8.5f, 6.5f), Hex(0x000080));
             Disc(p, W / 2, H / 2, 2, 0x000080);
         }},
        {"Israel",
         [](Painter& p) {
             Box(p, 0, 0, W, H, White);
             Box(p, 0, 6, W, 9, Hex(0x0038B8));
             Box(p, 0, H - 15, W, 9, Hex(0x0038B8));
             const Vec2 c(W / 2, H / 2);
             // Corners 12 from the centre, with 10.4 and 6 as 12 times the cosine and sine of 30
             // degrees, make an equal-sided triangle centred on c. The second is its mirror image,
             // and both outlines are joined into one shape before filling.
             const Shape up = Shape::Polygon({c + Vec2(0, -12), c + Vec2(10.4f, 6), c + Vec2(-10.4f, 6)});
             const Shape down = Shape::Polygon({c + Vec2(0, 12), c + Vec2(10.4f, -6), c + Vec2(-10.4f, -6)});
             p.Fill(up.Outline(2.2f).Union(down.Outline(2.2f)), Hex(0x0038B8));
         }},
        {"Japan",
         [](Painter& p) {
             Box(p, 0, 0, W, H, White);
             Disc(p, W / 2, H / 2, 19, 0xBC002D);
         }},
        {"Bangladesh",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0x006A4E));
             // The disc is centred at 43.2, a little to the left of the middle at 48.
             Disc(p, 0.45f * W, H / 2, 19, 0xF42A41);
         }},
        {"Switzerland",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xDA291C));
             Box(p, W / 2 - 6, H / 2 - 20, 12, 40, White);
             Box(p, W / 2 - 20, H / 2 - 6, 40, 12, White);
         }},
        {"Sweden", [](Painter& p) { Nordic(p, 0x006AA7, 0xFECC00); }},
        {"Denmark", [](Painter& p) { Nordic(p, 0xC8102E, 0xFFFFFF); }},
        {"Finland", [](Painter& p) { Nordic(p, 0xFFFFFF, 0x002F6C); }},
        {"Norway", [](Painter& p) { Nordic(p, 0xBA0C2F, 0xFFFFFF, 0x00205B, true); }},
        {"Iceland", [](Painter& p) { Nordic(p, 0x02529C, 0xFFFFFF, 0xDC1E35, true); }},
        {"Greece",
         [](Painter& p) {
             Horizontal(p, {0x0D5EAF, 0xFFFFFF, 0x0D5EAF, 0xFFFFFF, 0x0D5EAF, 0xFFFFFF, 0x0D5EAF, 0xFFFFFF, 0x0D5EAF});
             // The square is five of the nine stripes high, about 35.6 pixels. The cross bars are
             // one stripe thick, and the level one runs from 14.2 to 21.3, exactly the height of
             // the third stripe.
             const float side = 5 * H / 9;
             Box(p, 0, 0, side, side, Hex(0x0D5EAF));
             Box(p, side / 2 - H / 18, 0, H / 9, side, White);
             Box(p, 0, side / 2 - H / 18, side, H / 9, White);
         }},
        {"Turkey",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xE30A17));
             Crescent(p, 36, H / 2, 16, 13, 4, White);
             // The star's near side reaches x = 49, inside the crescent's cut-out, which ends at
             // 53, so the star sits partly in the opening.
             Star(p, 56, H / 2, 7, 0xFFFFFF, 90.0f);
         }},
        {"Vietnam",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xDA251D));
             Star(p, W / 2, H / 2 + 1, 20, 0xFFFF00);
         }},
        {"China",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xDE2910));
             Star(p, 16, 16, 10, 0xFFDE00);
             Star(p, 32, 6, 3.5f, 0xFFDE00, 20.0f);
             Star(p, 38, 13, 3.5f, 0xFFDE00, 45.0f);
             Star(p, 38, 22, 3.5f, 0xFFDE00, 0.0f);
             Star(p, 32, 28, 3.5f, 0xFFDE00, 20.0f);
         }},
        {"Brazil",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0x009C3B));
             p.Fill(Shape::Polygon({{W / 2, 6}, {W - 8, H / 2}, {W / 2, H - 6}, {8, H / 2}}), Hex(0xFFDF00));
             Disc(p, W / 2, H / 2, 14, 0x002776);
         }},
        {"United States",
         [](Painter& p) {
             for (int i = 0; i < 13; ++i) {
                 // Each stripe is half a pixel too tall so that no seam shows between neighbours.
                 // The next stripe covers the excess, which is why they must be drawn from top to
                 // bottom. Even rows are red, so the first and the last (0 and 12) both are.
                 Box(p, 0, static_cast<float>(i) * H / 13, W, H / 13 + 0.5f, Hex(i % 2 == 0 ? 0xB22234 : 0xFFFFFF));
             }
             // Seven stripes high, so its lower edge falls on a stripe boundary at about 34.5.
             Box(p, 0, 0, 0.4f * W, 7 * H / 13, Hex(0x3C3B6E));
             for (int row = 0; row < 5; ++row) {
                 for (int column = 0; column < 6; ++column) {
                     // Thirty dots in an even grid replace the stars. The last centre is at 33.5,
                     // 30.7, which keeps the dots inside the 38.4 x 34.5 field.
                     Disc(p, 3.5f + static_cast<float>(column) * 6.0f, 3.5f + static_cast<float>(row) * 6.8f, 1.3f, 0xFFFFFF);
                 }
             }
         }},
        {"United Kingdom",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0x012169));
             // Order matters here: white diagonals, thinner red ones over them, then the upright
             // cross over both. The red cross is 10 wide on a white one of 18, leaving a white
             // edge of 4 on each side.
             const Shape diagonals = Shape::Segment({0, 0}, {W, H}, 12).Union(Shape::Segment({W, 0}, {0, H}, 12));
             p.Fill(diagonals, White);
             p.Fill(Shape::Segment({0, 0}, {W, H}, 4).Union(Shape::Segment({W, 0}, {0, H}, 4)), Hex(0xC8102E));
             Cross(p, W / 2, 18, White);
             Cross(p, W / 2, 10, Hex(0xC8102E));
         }},
        {"Czechia",
         [](Painter& p) {
             Horizontal(p, {0xFFFFFF, 0xD7141A});
             Triangle(p, {0, 0}, {W / 2, H / 2}, {0, H}, 0x11457E);
         }},
        {"Philippines",
         [](Painter& p) {
             Horizontal(p, {0x0038A8, 0xCE1126});
             Triangle(p, {0, 0}, {0.45f * W, H / 2}, {0, H}, 0xFFFFFF);
             // The emblem spans x from 6 to 22, where the white triangle, with its tip at 43.2, is
             // still tall enough to hold it.
             p.Fill(Shape::Star({14, H / 2}, 8, 8, 4, 0.0f), Hex(0xFCD116));
         }},
        {"South Korea",
         [](Painter& p) {
             Box(p, 0, 0, W, H, White);
             const Vec2 c(W / 2, H / 2);
             p.Fill(Shape::Circle(c, 16), Hex(0x003478));
             // The upper half in red: the circle less a rectangle from its middle down, which is a
             // pixel larger than the radius on each side so that no rim is left.
             p.Fill(Shape::Circle(c, 16).Subtract(Shape::RoundedRect({c.x - 17, c.y, 34, 17}, 0.0f)), Hex(0xCD2E3A));
             // Two discs of half the radius, touching at the centre, turn the straight border into
             // an S. They must come after both halves, since each covers part of the other colour.
             p.Fill(Shape::Circle(c + Vec2(-8, 0), 8), Hex(0xCD2E3A));
             p.Fill(Shape::Circle(c + Vec2(8, 0), 8), Hex(0x003478));
             // One slanting stroke in each corner replaces the group of bars; all four lean the
             // same way.
             for (const Vec2 corner : {Vec2(14, 12), Vec2(W - 14, 12), Vec2(14, H - 12), Vec2(W - 14, H - 12)}) {
                 p.Fill(Shape::Segment(corner + Vec2(-6, -5), corner + Vec2(6, 5), 4), Hex(0x000000));
             }
         }},
        {"Portugal",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xFF0000));
             Box(p, 0, 0, 0.4f * W, H, Hex(0x006600));
             // Centred on the border between green and red, so it covers half of each.
             p.Fill(Shape::Ring({0.4f * W, H / 2}, 12, 8), Hex(0xFFE900));
         }},
        {"Chile",
         [](Painter& p) {
             Horizontal(p, {0xFFFFFF, 0xD52B1E});
             Box(p, 0, 0, H / 2, H / 2, Hex(0x0039A6));
             Star(p, H / 4, H / 4, 8, 0xFFFFFF);
         }},
        {"Singapore",
         [](Painter& p) {
             Horizontal(p, {0xEF3340, 0xFFFFFF});
             // With its centre at y = 16 and radius 10 the crescent spans 6 to 26, within the red
             // upper half that ends at 32.
             Crescent(p, 18, 16, 10, 9, 4, White);
         }},
        {"Morocco",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0xC1272D));
             p.Fill(Shape::Star({W / 2, H / 2 + 1}, 5, 17, 6.5f, 0.0f).Outline(2.5f), Hex(0x006233));
         }},
        {"Pakistan",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0x01411C));
             Box(p, 0, 0, W / 4, H, White);
             Crescent(p, 58, H / 2, 16, 13, 5, White);
             // Wholly inside the cut-out: its centre is 3 from the cut's centre at 63, and 3 + 6
             // is less than the cut's radius of 13.
             Star(p, 66, H / 2, 6, 0xFFFFFF, 90.0f);
         }},
        {"Reunion",
         [](Painter& p) {
             Box(p, 0, 0, W, H, Hex(0x3F6FC4));
             const Vec2 foot(W / 2, H);
             for (const float degrees : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
                 const float radians = degrees * 3.14159265f / 180.0f;
                 // Degrees count from straight up, hence sine for x and minus cosine for y. At 80
                 // pixels every tip lies outside the picture: 0 degrees ends at y = -16, and 60
                 // degrees at about x = 117, so the rays run right to the edge.
                 const Vec2 tip = foot + Vec2(std::sin(radians), -std::cos(radians)) * 80.0f;
                 p.Fill(Shape::Polygon({foot + Vec2(-3, 0), tip + Vec2(-6, 0), tip + Vec2(6, 0), foot + Vec2(3, 0)}), Hex(0xFFE000));
             }
             // Drawn last to cover the place where the five rays meet at the foot.
             Triangle(p, {W / 2 - 26, H}, {W / 2, H / 2 - 2}, {W / 2 + 26, H}, 0xE5332A);
         }},
    };
}

}  // namespace

std::vector<std::string_view> FlagArt::Countries() {
    std::vector<std::string_view> names;
    for (const auto& [name, draw] : Flags()) names.push_back(name);
    return names;
}

std::shared_ptr<SpriteAtlas> FlagArt::Paint() {
    AtlasBuilder builder;
    // The reference is not const, so each function is moved out of the temporary table into the
    // builder rather than copied; the loop keeps that table alive until it ends.
    for (auto& [name, draw] : Flags()) builder.Add(std::string(name), Width, Height, std::move(draw));
    return builder.Build(std::string(AtlasName));
}

// Each call makes a new atlas; the context is given the same one that is returned.
std::shared_ptr<SpriteAtlas> FlagArt::Register(EngineContext& context) {
    std::shared_ptr<SpriteAtlas> atlas = Paint();
    SpriteAtlas::Register(context, atlas);
    return atlas;
}

}  // namespace Quorvel::Standard
