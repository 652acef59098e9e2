#pragma once
// The UI half of the gallery's playground page: its "Rebuild the flag"
// button (bound in the page to Rebuild) and a status line (joystick force,
// pad, flag), for the Playground in the scene, which the page places beside
// its UI. The page's roots are copied one by one, so the panel finds the
// playground when it starts rather than through a reference or a binding.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Operations.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

class Playground;

class PlaygroundPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "PlaygroundPanel";
    static void Describe(Engine::FieldList<PlaygroundPanel>& f);
    static void Operations(Engine::OperationList<PlaygroundPanel>& o);

    /// Finds the playground (every root of the page exists by then).
    void Start() override;
    /// Shows the status line when it has changed.
    void Update() override;

    [[nodiscard]] Playground* Target() const { return playground.Get(); }

private:
    [[nodiscard]] std::string StatusLine() const;

    Engine::Ref<Engine::Text> status;
    Engine::Ref<Playground> playground;
    std::string shown;
};

}  // namespace Gallery
