/*
 * Draws one star as lit or unlit by switching its image colour and its border, and keeps that
 * state in `rate`, which RateAppBox reads to count the rating.
 */
#include "framework/ui/RateStar.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Image.h"

namespace Quorvel::Standard {

using namespace Engine;

void RateStar::Describe(FieldList<RateStar>& f) {
    f.Field("normalColor", &RateStar::normalColor, Color(0.82f, 0.84f, 0.88f, 1.0f));
    f.Field("rateColor", &RateStar::rateColor, Color::White());
    f.Field("border", &RateStar::border);
}

void RateStar::Awake() { image = GetComponent<Image>(); }

void RateStar::Start() {
    if (image) image->SetColor(normalColor);
    if (SceneObject* outline = border.Get()) outline->SetActive(true);
}

void RateStar::Rate(bool value) {
    // The border marks an unlit star, hence the inverted value.
    if (SceneObject* outline = border.Get()) outline->SetActive(!value);
    if (image) image->SetColor(value ? rateColor : normalColor);
    rate = value;
}

}  // namespace Quorvel::Standard
