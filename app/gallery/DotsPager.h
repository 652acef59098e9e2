#pragma once
// A gallery page's pager for page dots: it gives the indicator its dots on the
// page's first frame (made from the template, or the prepared ones), selects
// the first, steps left and right with two buttons and says which dot is current.

#include <string_view>

#include "framework/ui/ListIndicator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

class DotsPager final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "DotsPager";
    static void Describe(Engine::FieldList<DotsPager>& f);
    static void Operations(Engine::OperationList<DotsPager>& o);

    Engine::Ref<Quorvel::Standard::ListIndicator> indicator;
    /// How many dots Init makes (prepared dots are counted instead).
    int count;
    Engine::Ref<Engine::Text> indexText;

    void Start() override;

private:
    void Step(bool right);
    void ShowIndex();
};

}  // namespace Gallery
