#pragma once
// A picture: a sprite (or plain white without one) stretched over the
// rectangle and multiplied by the colour. In Filled mode only the share
// fillAmount of the picture is shown, cut along the fill method's axis from
// the fill origin (left or bottom for Start) — a gauge. In Sliced mode the
// sprite's border (Sprite.h) is kept at its size, one canvas unit per sprite
// pixel: the corners stay as drawn, the edges stretch along their length and
// the middle both ways, so a rounded panel fits any rectangle without blurred
// corners. Borders wider or taller than the rectangle shrink in proportion.
// A sprite without a border is stretched whole.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/NamedEnumCodec.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {

enum class ImageType : std::uint8_t { Simple, Filled, Sliced };
inline constexpr std::array<std::string_view, 3> ImageTypeNames{"Simple", "Filled", "Sliced"};
template <>
struct FieldCodec<ImageType> : NamedEnumCodec<ImageType, ImageTypeNames> {};

enum class FillMethod : std::uint8_t { Horizontal, Vertical };
inline constexpr std::array<std::string_view, 2> FillMethodNames{"Horizontal", "Vertical"};
template <>
struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod, FillMethodNames> {};

/// Start fills from the left (horizontal) or bottom (vertical) edge; End from the opposite one.
enum class FillOrigin : std::uint8_t { Start, End };
inline constexpr std::array<std::string_view, 2> FillOriginNames{"Start", "End"};
template <>
struct FieldCodec<FillOrigin> : NamedEnumCodec<FillOrigin, FillOriginNames> {};

class Image final : public Graphic {
public:
    static constexpr std::string_view TypeName = "Image";
    static void Describe(FieldList<Image>& f);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    /// Share 0..1 shown in Filled mode; values outside are clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    const Texture* MainTexture() const override { return sprite ? sprite->GetTexture().get() : nullptr; }

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) override;

private:
    /// The nine quads of a sliced image (fewer where a border is 0).
    void PopulateSliced(std::vector<UIVertex>& vertices, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    ImageType imageType;
    FillMethod fillMethod;
    FillOrigin fillOrigin;
    float fillAmount;
};

}  // namespace Engine
