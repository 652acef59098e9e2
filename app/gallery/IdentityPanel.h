#pragma once
// A gallery page's draw of random player identities: each row shows a name
// and a country from the identity service with the country's flag (no flag:
// the image is hidden and the row says so); the button draws them all again.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Gallery {

class IdentityPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "IdentityPanel";
    static void Describe(Engine::FieldList<IdentityPanel>& f);
    static void Operations(Engine::OperationList<IdentityPanel>& o);

    /// Draws the first identities once the page's identity service exists.
    void Start() override;
    /// Draws a new identity for every row; rows are paired by index, the
    /// shorter of the two lists decides how many.
    void Draw();

private:
    std::vector<Engine::Ref<Engine::Image>> flagImages;
    std::vector<Engine::Ref<Engine::Text>> identityTexts;
};

}  // namespace Gallery
