#pragma once
// In a window, a write to the saved data that failed is told in the overlay's
// caution dialog before the game ends: the game's time stops behind the
// dialog, and the run ends once the dialog is closed (OK, the back key).

#include <string>

#include "framework/ui/CautionScreen.h"
#include "platform/core/Lifetime.h"

namespace App {

class SaveFailureNotice {
public:
    static constexpr const char* Head = "Progress cannot be saved";

    /// Shows `problem` in the active context's caution dialog; false when the
    /// scene has none to show it in.
    bool Show(const std::string& problem);
    /// True once the dialog shown is closed again (or gone).
    [[nodiscard]] bool Closed() const;

private:
    Engine::Ref<Quorvel::Standard::CautionScreen> dialog;
};

}  // namespace App
