#pragma once
// One entry of a settings list built at run time: an icon, a label and a
// button. A title's code creates the entries and fills each with Init.

#include <memory>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/Color.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {

class SettingsButton final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "SettingsButton";

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Button> button;

    static void Describe(Engine::FieldList<SettingsButton>& f);

    /// Shows `icon` tinted `iconColor` and `name` in `textColor`, and makes a
    /// click run `clickAction`. Initialising the entry again replaces the
    /// action the previous Init gave; listeners others added to the button stay.
    /// Parts left out of the template are skipped.
    void Init(std::string_view name, std::shared_ptr<Engine::Sprite> icon, Engine::Callback<> clickAction,
              const Engine::Color& iconColor, const Engine::Color& textColor);
    /// Replaces the icon's sprite.
    void SetIcon(std::shared_ptr<Engine::Sprite> icon);

    void OnDestroy() override;

private:
    /// The listener the last Init added to the button, removed by the next.
    Engine::ListenerId clickListener = 0;
};

}  // namespace Quorvel::Standard
