#pragma once
// One star of the rating box: lit, it takes its rate colour and hides its
// outline; unlit, its normal colour with the outline shown. It starts unlit.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/Color.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Quorvel::Standard {

class RateStar final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "RateStar";
    static void Describe(Engine::FieldList<RateStar>& f);

    Engine::Color normalColor;
    Engine::Color rateColor;
    /// The star's outline, shown while it is not lit.
    Engine::Ref<Engine::SceneObject> border;
    /// The image on the star's own object, captured at creation.
    Engine::Image* image = nullptr;
    /// The star is lit.
    bool rate = false;

    /// Lights the star (`value`) or puts it out.
    void Rate(bool value);

    void Awake() override;
    void Start() override;
};

}  // namespace Quorvel::Standard
