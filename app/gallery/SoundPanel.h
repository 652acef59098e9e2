#pragma once
// A gallery page's sound board: one button per sound (in SoundType order)
// that plays it once, a button that turns the saved sound setting on and off,
// and lines that show the mute as the sound manager sees it (the splash's
// mute, the setting, or on), the output's level and how soon the last sound
// played reached the mix, kept current every frame.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Gallery {

class SoundPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "SoundPanel";
    static void Describe(Engine::FieldList<SoundPanel>& f);
    static void Operations(Engine::OperationList<SoundPanel>& o);

    /// Hooks the sound buttons; a list longer than the sounds is cut, with a warning.
    void Awake() override;
    /// Shows the mute line when it has changed.
    void Update() override;

private:
    void Play(int sound);
    void ToggleSetting();
    [[nodiscard]] std::string StateLine() const;

    std::vector<Engine::Ref<Engine::Button>> soundButtons;
    Engine::Ref<Engine::Text> stateText;
    std::string shown;
    std::string lastPlayed = "nothing yet";
    std::optional<std::chrono::steady_clock::time_point> playedAt;
};

}  // namespace Gallery
