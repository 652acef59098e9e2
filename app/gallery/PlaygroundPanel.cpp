/*
 * Shows the state of the scene's Playground as one line of text and passes the rebuild operation
 * on to it. Start looks the playground up, Update polls it through StatusLine, and shown holds the
 * last text written, so the widget is touched only on a change.
 */
#include "app/gallery/PlaygroundPanel.h"

#include <cmath>

#include "app/gallery/Playground.h"
#include "framework/util/JoystickInputManager.h"
#include "platform/core/Log.h"
#include "platform/core/RefField.h"
#include "platform/core/Scene.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

void PlaygroundPanel::Describe(Engine::FieldList<PlaygroundPanel>& f) {
    f.Field("status", &PlaygroundPanel::status);
}

void PlaygroundPanel::Operations(Engine::OperationList<PlaygroundPanel>& o) {
    o.Operation("Rebuild", [](PlaygroundPanel& panel) {
        // With no playground found, the click does nothing.
        if (Playground* target = panel.playground.Get()) target->Rebuild();
    });
}

void PlaygroundPanel::Start() {
    playground = Object().GetScene()->FindObjectOfType<Playground>();
    if (!playground) {
        Engine::Log::Error("PlaygroundPanel on '", Object().Path(), "': no Playground in the scene");
    }
}

void PlaygroundPanel::Update() {
    Engine::Text* text = status.Get();
    if (!text) return;
    std::string line = StatusLine();
    if (line == shown) return;
    // Copied first, because the move below leaves line in an unspecified state.
    shown = line;
    text->SetText(std::move(line));
}

std::string PlaygroundPanel::StatusLine() const {
    const Playground* target = playground.Get();
    if (!target) return "No playground";
    // Rounded to the nearest whole percent: a force of 0.376 reads 38%.
    const int percent = static_cast<int>(std::lround(Quorvel::Standard::JoystickInputManager::Force() * 100.0f));
    return "Stick " + std::to_string(percent) + "%   Pad " + (target->PadLit() ? "lit" : "dark") + "   Flag " +
           (target->FlagBlown() ? "blown apart" : "standing");
}

}  // namespace Gallery
