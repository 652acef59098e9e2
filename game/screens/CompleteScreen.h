#pragma once
// The stage-completed screen: a next button leading to the next load.

#include "game/screens/EndScreen.h"

namespace Game {

class CompleteScreen : public EndScreen {
public:
    static constexpr std::string_view TypeName = "CompleteScreen";
    static void Describe(Engine::FieldList<CompleteScreen>& f) { f.Base<EndScreen>(); }
};

}  // namespace Game
