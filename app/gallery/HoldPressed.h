#pragma once
// Holds the button on its object down, as a finger resting on it would, so
// that the button's pressed look stays on show. A release lets it up for the
// rest of that frame only.

#include <string_view>

#include "platform/core/Component.h"

namespace Gallery {

class HoldPressed final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "HoldPressed";

    /// Presses the button again whenever it is not pressed.
    void Update() override;
};

}  // namespace Gallery
