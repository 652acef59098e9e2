#pragma once
// The pictures of the game's promotional clip, drawn by code: a night-blue
// field whose colours drift, with a sinkhole at its centre that breathes and
// swallows a ring of bright runners spiralling in, one after another.

#include <cstdint>
#include <vector>

namespace Promo {

/// Picture `index` of `count` (the clip loops: the last leads into the first),
/// width × height RGBA pixels, the top row first.
std::vector<std::uint8_t> DrawPicture(int index, int count, int width, int height);

}  // namespace Promo
