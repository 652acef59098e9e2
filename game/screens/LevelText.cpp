/*
 * Fills a level number into a text pattern and writes the result to the Text on the same object.
 * Compose does the substitution without touching any object; Show adds the lookup.
 */
#include "game/screens/LevelText.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Game {

using namespace Engine;

void LevelText::Describe(FieldList<LevelText>& f) { f.Field("format", &LevelText::format, std::string("Level {n}")); }

std::string LevelText::Compose(std::string_view format, int level) {
    const std::string number = std::to_string(level);
    std::string out;
    std::size_t from = 0;
    // Each search resumes behind the mark just replaced, so "{n}/{n}" with level 3 becomes "3/3".
    // What follows the last mark, or a whole format without marks, is copied by the append after
    // the loop.
    for (std::size_t at = format.find(NumberMark); at != std::string_view::npos; at = format.find(NumberMark, from)) {
        out.append(format.substr(from, at - from)).append(number);
        from = at + NumberMark.size();
    }
    out.append(format.substr(from));
    return out;
}

void LevelText::Show(int level) {
    Text* text = GetComponent<Text>();
    if (!text) {
        Log::Error("LevelText on '", Object().Path(), "' has no text to write level ", level, " into");
        return;
    }
    text->SetText(Compose(format, level));
}

}  // namespace Game
