#pragma once
// The stage-failed screen: a next button leading to the next load.

#include "game/screens/EndScreen.h"

namespace Game {

class FailScreen : public EndScreen {
public:
    static constexpr std::string_view TypeName = "FailScreen";
    static void Describe(Engine::FieldList<FailScreen>& f) { f.Base<EndScreen>(); }
};

}  // namespace Game
