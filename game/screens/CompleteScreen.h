#pragma once
// The stage-completed screen: a next button leading to the next load, the
// experience the won stage brings, and a house ad for the maker's other apps,
// brought up to date each time the screen shows (it hides itself when no app
// is left to promote). GrantExperience, run by the scene conductor for each
// won stage, adds `experience` points to the saved total (raising the rank as
// the scale says); each showing then counts that gain up and runs the rank bar
// from the old total to the new one, through any rank reached on the way.

#include <cstdint>

#include "game/screens/EndScreen.h"
#include "platform/core/RefField.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {
class HouseAdNative;
class UINumberAnimation;
}  // namespace Quorvel::Standard

namespace Game {

class CompleteScreen : public EndScreen {
public:
    static constexpr std::string_view TypeName = "CompleteScreen";
    /// The house-ad panel on the screen; may be left out.
    Engine::Ref<Quorvel::Standard::HouseAdNative> houseAd;
    /// Experience points a won stage brings.
    int experience;
    /// Counts the points gained up from 0 ("+20 XP"); may be left out.
    Engine::Ref<Quorvel::Standard::UINumberAnimation> gainedCount;
    /// "Rank N" of the total the bar shows; may be left out.
    Engine::Ref<Engine::Text> rankText;
    /// Filled image: the share of the shown rank already gathered; may be left out.
    Engine::Ref<Engine::Image> rankBar;
    /// Seconds the bar takes from the old total to the new one.
    float barTime;

    static void Describe(Engine::FieldList<CompleteScreen>& f);

    /// Adds `experience` to the saved total; the next showing counts it up.
    void GrantExperience();
    /// Starts the count and the bar, and refreshes the house ad on the frame
    /// after the screen shows, once the panel under it has been created.
    void OnEnable() override;

    /// The rank a total of `exp` points reaches, and the share (0..1) of that rank gathered.
    struct RankProgress {
        int rank;
        float share;
    };
    [[nodiscard]] static RankProgress ProgressOf(std::int64_t exp);

private:
    Engine::Routine RankBarRoutine(std::int64_t from, std::int64_t to);
    void ShowProgress(std::int64_t exp);

    /// The saved total before and after the last grant.
    std::int64_t grantedFrom = 0;
    std::int64_t grantedTo = 0;
};

}  // namespace Game
