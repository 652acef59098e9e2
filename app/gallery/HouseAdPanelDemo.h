#pragma once
// A gallery page's house-ad panel in its three looks, without a server: the
// page's own house-ad list (two apps whose video is the game's promotional
// clip, copied into the cache as a download would leave it) read as a finished
// load reads it. Its buttons show the panel loaded (the clip plays under the
// app's name), loading (an app whose video has not arrived: the spinner) and
// with every app installed (the panel hides itself). The apps it marks
// installed are the page's: they are no longer installed once it closes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quorvel::Standard {
class HouseAdNative;
}

namespace Gallery {

class HouseAdPanelDemo final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseAdPanelDemo";
    static void Describe(Engine::FieldList<HouseAdPanelDemo>& f);
    static void Operations(Engine::OperationList<HouseAdPanelDemo>& o);

    /// Shows the loaded panel once every component of the page exists.
    void Start() override;
    /// Takes the page's apps off the device's installed list.
    void OnDestroy() override;

    void ShowLoaded();
    void ShowLoading();
    void ShowAllInstalled();

private:
    /// The clip in the cache under `name`, copied from the game's share folder.
    bool CacheClip(const std::string& name);
    void SetInstalled(bool installed);
    void Describe(std::string_view look);

    Engine::Ref<Quorvel::Standard::HouseAdNative> panel;
    Engine::Ref<Engine::Text> stateText;
    std::vector<std::string> markedInstalled;
};

}  // namespace Gallery
