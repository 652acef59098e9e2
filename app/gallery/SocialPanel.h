#pragma once
// A gallery page's view of the social reward screen: it offers the reward on
// the page's first frame, and its button locks the character again and
// offers it anew (the reward is saved, so a second offer would not open). A
// line keeps the saved state and the screen's callbacks in view.

#include <string>
#include <string_view>

#include "framework/ui/SocialScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

class SocialPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "SocialPanel";
    static void Describe(Engine::FieldList<SocialPanel>& f);
    static void Operations(Engine::OperationList<SocialPanel>& o);

    Engine::Ref<Quorvel::Standard::SocialScreen> screen;
    Engine::Ref<Engine::Text> stateText;

    /// Hooks the screen's callbacks.
    void Awake() override;
    void Start() override { Offer(false); }
    /// Shows the state line when it has changed.
    void Update() override;

    /// Offers the reward; with `relock` the character is locked again first.
    void Offer(bool relock);

private:
    [[nodiscard]] std::string StateLine() const;

    int taken = 0;
    std::string lastClose = "not yet closed";
    std::string shown;
};

}  // namespace Gallery
