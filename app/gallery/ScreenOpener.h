#pragma once
// A gallery page's way to a framework screen: it shows the screen on the
// page's first frame and again whenever its button is clicked (after the
// screen closed itself, for one).

#include <string_view>

#include "framework/ui/BaseScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Gallery {

class ScreenOpener final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ScreenOpener";
    static void Describe(Engine::FieldList<ScreenOpener>& f);
    static void Operations(Engine::OperationList<ScreenOpener>& o);

    Engine::Ref<Quorvel::Standard::BaseScreen> screen;

    void Start() override { Open(); }

private:
    void Open();
};

}  // namespace Gallery
