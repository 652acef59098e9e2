#pragma once
// The UI half of the gallery's playground page: its "Rebuild the flag"
// button and a status line (joystick force, pad, flag), for the Playground in
// the scene, which the page places beside its UI.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Gallery {

class Playground;

class PlaygroundPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "PlaygroundPanel";
    static void Describe(Engine::FieldList<PlaygroundPanel>& f);

    /// Finds the playground (every root of the page exists by then) and hooks the button.
    void Start() override;
    /// Shows the status line when it has changed.
    void Update() override;

    [[nodiscard]] Playground* Target() const { return playground.Get(); }

private:
    [[nodiscard]] std::string StatusLine() const;

    Engine::Ref<Engine::Button> rebuildButton;
    Engine::Ref<Engine::Text> status;
    Engine::Ref<Playground> playground;
    std::string shown;
};

}  // namespace Gallery
