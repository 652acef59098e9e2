#pragma once
// A gallery page's own camera: while the page is open, the Camera on this
// object or below it is the one the renderer shows. The renderer shows the
// first enabled main camera, so on creation this turns off every other
// enabled main camera of the scene (the gallery's own) and turns them back
// on when the page closes.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {
class Camera;
}

namespace Gallery {

class PageCamera final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "PageCamera";
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::Camera>> handedOver;
};

}  // namespace Gallery
