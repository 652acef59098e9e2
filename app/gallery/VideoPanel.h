#pragma once
// A gallery page's video: plays the game's clip (a file of the streaming
// assets) in a raw image, with a button that pauses and resumes it, a button
// that steps the playback speed through 1x, 2x and 0.5x, and a line that says
// "preparing" until the clip is prepared and then how it plays.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
class VideoPlayer;
}  // namespace Engine

namespace Gallery {

class VideoPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "VideoPanel";
    static void Describe(Engine::FieldList<VideoPanel>& f);
    static void Operations(Engine::OperationList<VideoPanel>& o);

    /// Points the player at the clip and plays it.
    void Awake() override;
    /// Shows the state line and the buttons' labels when they have changed.
    void Update() override;

private:
    void TogglePlay();
    void NextSpeed();
    [[nodiscard]] std::string StateLine() const;
    static void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);

    /// The clip's path inside the streaming assets.
    std::string clip;
    Engine::Ref<Engine::VideoPlayer> player;
    Engine::Ref<Engine::Text> playLabel;
    Engine::Ref<Engine::Text> speedLabel;
    Engine::Ref<Engine::Text> stateText;
    int speedIndex = 0;
    bool wantsToPlay = true;
    std::string shown;
};

}  // namespace Gallery
