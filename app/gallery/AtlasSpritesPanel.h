#pragma once
// A gallery page's view of the sprite atlas manager: on its first frame it
// fills each character image with the preview of its index and each stage
// image with the thumbnail of its index + 1, as the manager finds them by name.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Image;
}

namespace Gallery {

class AtlasSpritesPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "AtlasSpritesPanel";
    static void Describe(Engine::FieldList<AtlasSpritesPanel>& f);

    std::vector<Engine::Ref<Engine::Image>> characterImages;
    std::vector<Engine::Ref<Engine::Image>> stageImages;

    void Start() override;
};

}  // namespace Gallery
