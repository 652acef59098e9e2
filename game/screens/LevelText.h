#pragma once
// A text that names the level being played: its format's "{n}" becomes the
// level's number ("Level {n}" shows "Level 3"). MainUI sets every level text
// of the screens after each load.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Game {

class LevelText : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "LevelText";
    /// Where the number goes in the text.
    static constexpr std::string_view NumberMark = "{n}";

    /// The text shown, with NumberMark for the level's number.
    std::string format;

    static void Describe(Engine::FieldList<LevelText>& f);

    /// Writes the format with `level` in place of the mark into the text on the same object.
    void Show(int level);
    /// The format with `level` in place of every mark.
    [[nodiscard]] static std::string Compose(std::string_view format, int level);
};

}  // namespace Game
