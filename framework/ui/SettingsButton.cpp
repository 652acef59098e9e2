/*
 * Fills one settings entry and keeps its click action tied to the entry's lifetime. Init sets the
 * icon, label and listener; clickListener remembers that listener so that the next Init or
 * OnDestroy can remove it.
 */
#include "framework/ui/SettingsButton.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

void SettingsButton::Describe(FieldList<SettingsButton>& f) {
    f.Field("iconImage", &SettingsButton::iconImage);
    f.Field("nameText", &SettingsButton::nameText);
    f.Field("button", &SettingsButton::button);
}

void SettingsButton::Init(std::string_view name, std::shared_ptr<Sprite> icon, Callback<> clickAction, const Color& iconColor,
                          const Color& textColor) {
    SetIcon(std::move(icon));
    if (Image* image = iconImage.Get()) image->SetColor(iconColor);
    if (Text* label = nameText.Get()) {
        label->SetText(std::string(name));
        label->SetColor(textColor);
    }
    if (Button* target = button.Get()) {
        // Without this removal a second Init would leave both actions on the button, and one click
        // would run the two.
        target->OnClick().Remove(clickListener);
        clickListener = target->OnClick().Add(std::move(clickAction));
    }
}

void SettingsButton::SetIcon(std::shared_ptr<Sprite> icon) {
    if (Image* image = iconImage.Get()) image->SetSprite(std::move(icon));
}

// The button is referenced, not owned, and may outlive this entry, so the action is taken off it
// here.
void SettingsButton::OnDestroy() {
    if (Button* target = button.Get()) target->OnClick().Remove(clickListener);
}

}  // namespace Quorvel::Standard
