#pragma once
// The row of dots under a paged list: one image per page, the current page in
// selectedColor and every other one in deselectedColor, with a step left or
// right that stops at the ends (there is no wrap-around).
//
// The dots either exist already as the object's images (UsePrepared: taken at
// creation, the object's own image and those of its active children in
// hierarchy order), or Init creates them once by cloning IndicatorObject.
// No dot is selected until Show is called. An index outside the dots is
// ignored with a warning, so neither Show nor Move can reach past them.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/Color.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Quorvel::Standard {

class ListIndicator final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ListIndicator";

    /// The dots already exist in the scene; Init creates none.
    bool UsePrepared;
    /// One dot with an image; cloned by Init, then deactivated.
    Engine::Ref<Engine::SceneObject> IndicatorObject;
    Engine::Color selectedColor;
    Engine::Color deselectedColor;
    /// The number of dots.
    int listNum;
    /// The dots in order.
    std::vector<Engine::Ref<Engine::Image>> indicatorImages;
    /// The current dot; 0 until Show or Move says otherwise.
    int selectedIndex;

    static void Describe(Engine::FieldList<ListIndicator>& f);

    /// With UsePrepared, takes the prepared dots (see the header).
    void Awake() override;

    /// Creates `count` dots under this object from IndicatorObject (each clone
    /// keeps its world placement and is activated), then deactivates the
    /// template. Does nothing when UsePrepared is set, when the dots exist
    /// already, or without a template (logged).
    void Init(int count);
    /// Makes `index` the current dot: every dot in deselectedColor, that one in
    /// selectedColor. An index outside 0 .. listNum - 1 changes nothing (logged).
    void Show(int index);
    /// Steps the current dot right (+1) or left (-1). Past either end the index
    /// stays on the end dot and nothing is redrawn; without dots nothing happens.
    void Move(bool right);
};

}  // namespace Quorvel::Standard
