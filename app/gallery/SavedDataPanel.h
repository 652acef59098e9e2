#pragma once
// A gallery page's view of the deployment settings and of the saved player
// data, as a person would inspect them: the product, the release moment and
// the addresses in one text; the best score, rank, experience, sound setting
// and last access in another. Its button takes experience
// (SaveDataManager::TakeExp) and shows where that leads. The saved values are
// those of the session's store, which the button changes.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

class SavedDataPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "SavedDataPanel";
    static void Describe(Engine::FieldList<SavedDataPanel>& f);
    static void Operations(Engine::OperationList<SavedDataPanel>& o);

    /// Fills both texts.
    void Awake() override;
    /// Writes both texts anew from the settings and the store.
    void Refresh();

private:
    void TakeExperience();

    Engine::Ref<Engine::Text> settingsText;
    Engine::Ref<Engine::Text> savedText;
    /// Experience one click takes.
    int expPerClick;
};

}  // namespace Gallery
