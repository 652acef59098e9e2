#pragma once
// A gallery page's trial of one ad placement of the page's own desktop ad
// network, used as the game would use it: on its first update (and on each
// press of its show button) it asks the AdManager facade for the placement,
// and a line shows what came back (the interstitials closed; the coins that
// rewarded ads granted and how the last one ended; whether the banner is up).
// A rewarded ad that cannot be shown at all raises the shared overlay's
// "no advertising" caution, as a title does; the page then holds its own copy
// of the overlay, whose splash the panel puts away.
//
// The page sets its network's fill and load delay here (a template's copy
// takes no field values), before the network's first frame.

#include <array>
#include <string>
#include <string_view>

#include "framework/publish/desktop/DesktopAdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"
#include "platform/ui/NamedEnumCodec.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

enum class AdPlacement { Interstitial, Rewarded, Banner };
inline constexpr std::array<std::string_view, 3> AdPlacementNames{"Interstitial", "Rewarded", "Banner"};

class AdPanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "AdPanel";
    static void Describe(Engine::FieldList<AdPanel>& f);
    static void Operations(Engine::OperationList<AdPanel>& o);

    /// Gives the network the page's settings.
    void Awake() override;
    /// Shows the placement on the first update; keeps the line current.
    void Update() override;

    /// Asks the facade for the placement.
    void Show();
    /// Hides the banner (the banner page's second button).
    void Hide();

    [[nodiscard]] int Coins() const { return coins; }
    [[nodiscard]] int InterstitialsClosed() const { return interstitialsClosed; }

private:
    [[nodiscard]] std::string StateLine() const;

    AdPlacement placement = AdPlacement::Interstitial;
    Engine::Ref<Quorvel::Standard::DesktopAdNetwork> network;
    bool fill = true;
    float loadDelay = 0.0f;
    Engine::Ref<Engine::Text> stateText;

    bool shownOnce = false;
    /// True while the facade's show call runs: a close then means no ad at all.
    bool inShowCall = false;
    bool closedInCall = false;
    int interstitialsClosed = 0;
    int coins = 0;
    std::string lastRewarded = "none yet";
    std::string shown;
};

}  // namespace Gallery

template <>
struct Engine::FieldCodec<Gallery::AdPlacement> : Engine::NamedEnumCodec<Gallery::AdPlacement, Gallery::AdPlacementNames> {};
