#pragma once
// A ring drawn clockwise from its top, as far round as its fill amount says:
// 0 draws nothing, 1 the whole ring. The ring fits the rectangle (its outer
// radius half the shorter side) and is `thickness` of that radius wide, in
// the graphic's colour. Two of them, a faint full one under a bright one,
// make a round gauge.

#include <string_view>

#include "platform/ui/widgets/Graphic.h"

namespace Game {

class RadialGauge : public Engine::Graphic {
public:
    static constexpr std::string_view TypeName = "RadialGauge";
    /// Quads round a whole ring: smooth at any size the screens use.
    static constexpr int Segments = 96;

    static void Describe(Engine::FieldList<RadialGauge>& f);

    [[nodiscard]] float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    [[nodiscard]] float Thickness() const { return thickness; }

protected:
    void PopulateMesh(std::vector<Engine::UIVertex>& vertices, const Engine::Rect& rect) override;

private:
    float fillAmount;
    float thickness;
};

}  // namespace Game
