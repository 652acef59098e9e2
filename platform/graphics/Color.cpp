/*
 * Turns colours from content into floats and floats into bytes. Text and number lists end in the
 * same four channels, with alpha 1 where none is given.
 */
#include "platform/graphics/Color.h"

#include <cmath>

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

void FieldCodec<Color>::Load(Color& out, const Json& v, LoadContext& c) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonKind(v));
        }
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Pair i starts at character 1 + 2i, after the '#'. "#FF8000" has 7 characters, so i runs
        // from 0 to 2 and alpha keeps its 1; the length check above ensures every pair has its
        // second digit.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int high = HexDigit(text[1 + i * 2]);
            const int low = HexDigit(text[2 + i * 2]);
            if (high < 0 || low < 0) c.Fail("not a hexadecimal colour: " + JsonKind(v));
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (v.is_array() && v.size() == 3) {
        float channels[3];
        LoadNumbers(channels, 3, v, c);
        out = {channels[0], channels[1], channels[2], 1.0f};
        return;
    }
    if (!v.is_array() || v.size() != 4) c.Fail("expected a colour [r, g, b, a] or \"#RRGGBB\", got " + JsonKind(v));
    float channels[4];
    LoadNumbers(channels, 4, v, c);
    out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine
