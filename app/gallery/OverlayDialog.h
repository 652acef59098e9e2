#pragma once
// A gallery page's view of the shared overlay: on its first update (after the
// overlay's first frame has hidden its preloaded dialogs) it puts the logo
// splash away (the page shows a dialog, not the start-up) and raises one of
// the overlay's dialogs, as the game would. The page holds its own copy of the
// overlay, which is the instance while the page is open.

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/NamedEnumCodec.h"

namespace Gallery {

enum class OverlayDialogKind { Caution, AdCaution, NoInternet, ForceUpdate, Exit, RateApp, Blind };
inline constexpr std::array<std::string_view, 7> OverlayDialogKindNames{"Caution", "AdCaution", "NoInternet", "ForceUpdate",
                                                                        "Exit",    "RateApp",   "Blind"};

class OverlayDialog final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "OverlayDialog";
    static void Describe(Engine::FieldList<OverlayDialog>& f);

    void Update() override;

private:
    void Raise();

    OverlayDialogKind show = OverlayDialogKind::Caution;
    bool raised = false;
};

}  // namespace Gallery

template <>
struct Engine::FieldCodec<Gallery::OverlayDialogKind>
    : Engine::NamedEnumCodec<Gallery::OverlayDialogKind, Gallery::OverlayDialogKindNames> {};
