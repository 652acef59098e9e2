/*
 * Fills rows of flag image and text with random identities, once at Start and again at each Draw
 * operation. Both lists come from the content, and an unset reference in either skips just that
 * half of the row.
 */
#include "app/gallery/IdentityPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/services/IoGameManager.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::IoGameManager;

void IdentityPanel::Describe(FieldList<IdentityPanel>& f) {
    f.Field("flagImages", &IdentityPanel::flagImages);
    f.Field("identityTexts", &IdentityPanel::identityTexts);
}

void IdentityPanel::Operations(OperationList<IdentityPanel>& o) {
    o.Operation("Draw", &IdentityPanel::Draw);
}

void IdentityPanel::Start() { Draw(); }

void IdentityPanel::Draw() {
    // Three images and two texts give two rows; the third image is left alone.
    const std::size_t rows = std::min(flagImages.size(), identityTexts.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string name = IoGameManager::GetRandomName();
        const std::string country = IoGameManager::GetRandomCountryName();
        const std::shared_ptr<Sprite> flag = IoGameManager::GetCountryFlag(country);
        if (Image* image = flagImages[i].Get()) {
            image->SetSprite(flag);
            // Set both ways, so a row hidden by one draw shows again when the next has a flag.
            image->SetEnabled(flag != nullptr);
        }
        if (Text* text = identityTexts[i].Get()) {
            // An empty country without a flag reads "no country (no flag)" under the name.
            text->SetText(name + "\n" + (country.empty() ? "no country" : country) + (flag ? "" : " (no flag)"));
        }
    }
}

}  // namespace Gallery
