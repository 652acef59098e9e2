#pragma once
// The stage-completed screen: a next button leading to the next load, and a
// house ad for the maker's other apps, brought up to date each time the
// screen shows (it hides itself when no app is left to promote).

#include "game/screens/EndScreen.h"
#include "platform/core/RefField.h"

namespace Quorvel::Standard {
class HouseAdNative;
}

namespace Game {

class CompleteScreen : public EndScreen {
public:
    static constexpr std::string_view TypeName = "CompleteScreen";
    /// The house-ad panel on the screen; may be left out.
    Engine::Ref<Quorvel::Standard::HouseAdNative> houseAd;

    static void Describe(Engine::FieldList<CompleteScreen>& f);

    /// Refreshes the house ad on the frame after the screen shows, once the
    /// panel under it has been created.
    void OnEnable() override;
};

}  // namespace Game
