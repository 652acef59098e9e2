#pragma once
// Counts the number shown in the text element on the same object up or down
// to a target over animTime seconds, showing whole numbers (truncated toward
// zero) between a prefix and a postfix. The text is composed in one buffer
// kept for the component's life. A count on an inactive object cannot run: it
// shows the target at once.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Engine {
class Text;
}

namespace Quorvel::Standard {

class UINumberAnimation final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "UINumberAnimation";

    /// The count advances in unscaled real time.
    bool useRealTime = true;
    /// Seconds of one count.
    float animTime = 0.2f;
    /// Seconds of scaled game time waited before counting (always scaled).
    float delayTime = 0.0f;

    static void Describe(Engine::FieldList<UINumberAnimation>& f);

    /// The number shown now.
    [[nodiscard]] int Number() const { return number; }
    /// Stops a running count where it is, shows `value` with the given prefix
    /// and postfix (none when not given).
    void Init(int value, std::optional<std::string> prefix = std::nullopt, std::optional<std::string> postfix = std::nullopt);
    /// Shows prefix, number and postfix in the text element (if there is one).
    void UpdateText();
    /// Turns the text element's best-fit sizing on or off.
    void SetBestFit(bool value);
    /// Counts from the number shown to `toNumber`, replacing a running count.
    void StartAnimation(int toNumber);

protected:
    /// Finds the text element.
    void Awake() override;

private:
    Engine::Routine CountRoutine(int toNumber);
    /// The text element, found at creation or, before it, when first needed.
    Engine::Text* TextElement();

    Engine::Text* text = nullptr;
    std::string stringBuilder;
    std::optional<std::string> prefix;
    std::optional<std::string> postfix;
    int number = 0;
    Engine::RoutineHandle animateRoutine;
};

}  // namespace Quorvel::Standard
