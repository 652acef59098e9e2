#pragma once
// A gallery page that shows one layout under each screen class: each panel
// holds a copy of the layout, inactive in the content, whose resolution
// adapters are told the panel's class before the panel is shown, so every
// copy adapts as that class's screen would, whatever this screen's class is.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}

namespace Gallery {

class ResolutionPreview final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ResolutionPreview";
    static void Describe(Engine::FieldList<ResolutionPreview>& f);

    /// Forces each panel's class on the adapters below it, shows the panels
    /// and names this screen's own class.
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> standardPanel;
    Engine::Ref<Engine::SceneObject> galaxyPanel;
    Engine::Ref<Engine::SceneObject> galaxyTabPanel;
    Engine::Ref<Engine::SceneObject> ipadPanel;
    Engine::Ref<Engine::Text> deviceText;
};

}  // namespace Gallery
