#include "game/screens/CompleteScreen.h"

#include "framework/ui/HouseAdNative.h"
#include "framework/util/BehaviourExtensions.h"

namespace Game {

using namespace Engine;

void CompleteScreen::Describe(FieldList<CompleteScreen>& f) {
    f.Base<EndScreen>();
    f.Field("houseAd", &CompleteScreen::houseAd);
}

void CompleteScreen::OnEnable() {
    if (Quorvel::Standard::HouseAdNative* panel = houseAd.Get()) {
        Quorvel::Standard::BehaviourExtensions::DelayExecute(*this, 0.0f, Callback<>::Bind(*panel, &Quorvel::Standard::HouseAdNative::Init), true);
    }
}

}  // namespace Game
