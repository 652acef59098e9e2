#pragma once
// The framework's pictures, painted in code (no picture files) when one of
// them is first shown (AtlasBuilder):
// one sprite atlas "Standard" whose sprites content names as "Standard/<name>".
// Colours are StandardPalette's. Sizes are in pixels, one canvas unit each
// when an image is Sliced; "border" is the sprite's slicing border (left,
// right, top, bottom), kept at its size when the image stretches.
//
//   Standard/Panel            96 x 96, border 40: a white rounded card
//                             (corner radius 24) with a soft shadow; its face
//                             sits 16 px inside the sprite's edges, the shadow
//                             in that margin. Dialogs and screens' backs.
//   Standard/Button           160 x 80, border 34, 34, 32, 41: the primary
//                             button, an indigo rounded face on a darker lip.
//   Standard/ButtonPressed    the same, pressed: the face down on its lip,
//                             deeper, with a closer shadow. Same size and border.
//   Standard/ButtonSecondary  the same shape in white on a grey lip, for the
//                             second choice of a dialog ("No").
//   Standard/Star             96 x 96: a golden five-pointed star, rounded tips.
//   Standard/StarBorder       96 x 96: the star's outline only, in deep gold,
//                             over the star's own silhouette (an unlit star).
//   Standard/LogoMark         256 x 256: the maker's mark, an indigo ring cut
//                             at the lower right by a coral stroke (a "Q").
//   Standard/Blind            64 x 64: a dark translucent dimming, a little
//                             darker towards its edges; stretch it over the screen.
//   Standard/Close            64 x 64: a round white button with a cross.
//   Standard/Back             64 x 64: a round white button with a left chevron.
//   Standard/Dot              24 x 24: a white disc for the colour to tint (page dots).
//   Standard/SoundOn          96 x 96: a round white button with a loudspeaker
//                             sending two indigo waves (the sound is on).
//   Standard/SoundOff         96 x 96: the same loudspeaker with a coral cross (off).
//   Standard/Settings         96 x 96: a round white button with a grey gear.
//   Standard/Spinner          64 x 64: an indigo ring open at its lower left, the
//                             sign that something is loading.
//
// Every picture but Dot carries its own colours: show it with a white image colour.

#include <array>
#include <memory>
#include <string_view>

#include "platform/graphics/SpriteAtlas.h"

namespace Engine {
class EngineContext;
}

namespace Quorvel::Standard {

class StandardArt {
public:
    static constexpr std::string_view AtlasName = "Standard";
    static constexpr std::string_view Panel = "Standard/Panel";
    static constexpr std::string_view Button = "Standard/Button";
    static constexpr std::string_view ButtonPressed = "Standard/ButtonPressed";
    static constexpr std::string_view ButtonSecondary = "Standard/ButtonSecondary";
    static constexpr std::string_view Star = "Standard/Star";
    static constexpr std::string_view StarBorder = "Standard/StarBorder";
    static constexpr std::string_view LogoMark = "Standard/LogoMark";
    static constexpr std::string_view Blind = "Standard/Blind";
    static constexpr std::string_view Close = "Standard/Close";
    static constexpr std::string_view Back = "Standard/Back";
    static constexpr std::string_view Dot = "Standard/Dot";
    static constexpr std::string_view SoundOn = "Standard/SoundOn";
    static constexpr std::string_view SoundOff = "Standard/SoundOff";
    static constexpr std::string_view Settings = "Standard/Settings";
    static constexpr std::string_view Spinner = "Standard/Spinner";
    /// Every sprite name above, in that order.
    static constexpr std::array<std::string_view, 15> SpriteNames{Panel,     Button, ButtonPressed, ButtonSecondary, Star,
                                                                  StarBorder, LogoMark, Blind,     Close,           Back,
                                                                  Dot,       SoundOn, SoundOff,    Settings,        Spinner};

    /// The whole set in a new atlas named AtlasName, its sprites measured at
    /// once and painted when its pixels are first needed (a few milliseconds then).
    [[nodiscard]] static std::shared_ptr<Engine::SpriteAtlas> Paint();
    /// Makes the set (Paint) and registers the atlas and its sprites in
    /// `context` under the names above, replacing what was registered there
    /// under them. Do it before loading content that names them.
    static std::shared_ptr<Engine::SpriteAtlas> Register(Engine::EngineContext& context);
};

}  // namespace Quorvel::Standard
