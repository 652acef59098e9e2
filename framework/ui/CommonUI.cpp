/*
 * Routes static calls to the one overlay instance. Dialog and blind operations go through the
 * service slot and conversions through Live, both of which report a missing instance, while the
 * size queries quietly answer zero or null. Awake hands handlers to PublishManager and
 * DeviceManager, Start hides the preloaded objects again, and OnDestroy takes the handlers back.
 * The position conversions share one probe rectangle, which is placed in one space and read in
 * another, so each conversion moves it and nothing should rely on where it was left.
 */
#include "framework/ui/CommonUI.h"

#include "framework/publish/PublishManager.h"
#include "framework/services/DeploymentSettings.h"
#include "framework/services/DeviceManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/view/Camera.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

using Slot = ServiceSlot<CommonUI>;

/// `pattern` with "{0}" replaced by `argument`, taken as plain text.
std::string FillIn(std::string_view pattern, std::string_view argument) {
    // Only the first placeholder is filled, and the argument is not searched again. For "Quit
    // {0}?" the placeholder is at 5, so the result is "Quit ", the argument, then the rest from
    // position 8, "?".
    const std::size_t at = pattern.find("{0}");
    if (at == std::string_view::npos) return std::string(pattern);
    std::string filled(pattern.substr(0, at));
    filled += argument;
    filled += pattern.substr(at + 3);
    return filled;
}

/// The instance, or nullptr after logging (once) that `what` was dropped.
CommonUI* Live(std::string_view what) {
    CommonUI* ui = CommonUI::Instance();
    // Reached only without an instance, so the empty action has nothing to run; the call is made
    // for the slot's report.
    if (!ui) Slot::Call(what, [](CommonUI&) {});
    return ui;
}

void SetActive(SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void CommonUI::Describe(FieldList<CommonUI>& f) {
    f.Field("canvasPosReference", &CommonUI::canvasPosReference);
    f.Field("blind", &CommonUI::blind);
    f.Field("logoScreen", &CommonUI::logoScreen);
    f.Field("preloadObjects", &CommonUI::preloadObjects);
    f.Field("cautionScreen", &CommonUI::cautionScreen);
    f.Field("internetCautionScreen", &CommonUI::internetCautionScreen);
    f.Field("exitScreen", &CommonUI::exitScreen);
    f.Field("rateAppScreen", &CommonUI::rateAppScreen);
}

void CommonUI::Awake() {
    SingletonComponent::Awake();
    // An overlay that did not become the instance stops here, before it can replace the handlers
    // that the real one has registered.
    if (Instance() != this) return;
    canvasScaler = GetComponent<CanvasScaler>();
    rectTrans = GetComponent<RectTransform>();
    if (!blind) Log::Error("CommonUI on '", Object().Path(), "' has no blind: ShowBlind and HideBlind do nothing");
    if (LogoScreen* logo = logoScreen.Get()) {
        logo->Object().SetActive(true);
    } else {
        Log::Error("CommonUI on '", Object().Path(), "' has no logo splash: nothing waits for it to end");
    }
    for (const Ref<SceneObject>& object : preloadObjects) SetActive(object.Get(), true);
    SetActive(blind.Get(), false);
    PublishManager::SetInternetCautionAction(Callback<>([] { ShowInternetCautionScreen(); }, Token()));
    DeviceManager::SetOverlayCanvas(Callback<OverlayCanvas&>(
        [this](OverlayCanvas& canvas) {
            // Without a scaler the height is given as 0, while the rectangle's size is still
            // reported.
            canvas = {RectSize(), canvasScaler ? canvasScaler->ReferenceResolution().y : 0.0f};
        },
        Token()));
}

void CommonUI::Start() {
    for (const Ref<SceneObject>& object : preloadObjects) SetActive(object.Get(), false);
}

void CommonUI::OnDestroy() {
    // Only the current instance withdraws the handlers; a duplicate being destroyed must leave
    // those of the live overlay in place.
    if (Instance() == this) {
        PublishManager::SetInternetCautionAction({});
        DeviceManager::SetOverlayCanvas({});
    }
    SingletonComponent::OnDestroy();
}

CanvasScaler* CommonUI::Scaler() {
    const CommonUI* ui = Instance();
    return ui ? ui->canvasScaler : nullptr;
}

float CommonUI::CanvasHeight() {
    const CommonUI* ui = Instance();
    const CanvasScaler* scaler = ui ? ui->canvasScaler : nullptr;
    if (!scaler) return 0.0f;
    const Vec2 reference = scaler->ReferenceResolution();
    const Screen* screen = ui->Object().GetScene()->Context().Find<Screen>();
    // Guards the division below.
    if (!screen || screen->Width() <= 0) return reference.y;
    // For a reference of 720 x 1280 on a 1080 x 2340 screen this gives 720 x 2340 / 1080 = 1560
    // units, not the reference's 1280.
    return reference.x * static_cast<float>(screen->Height()) / static_cast<float>(screen->Width());
}

Vec2 CommonUI::RectSize() {
    const CommonUI* ui = Instance();
    return ui && ui->rectTrans ? ui->rectTrans->GetRect().size : Vec2(0.0f);
}

Vec2 CommonUI::Size() {
    const CommonUI* ui = Instance();
    return ui && ui->rectTrans ? ui->rectTrans->SizeDelta() : Vec2(0.0f);
}

void CommonUI::ShowBlind() {
    Slot::Call("CommonUI::ShowBlind", [](CommonUI& ui) { SetActive(ui.blind.Get(), true); });
}

void CommonUI::HideBlind() {
    Slot::Call("CommonUI::HideBlind", [](CommonUI& ui) { SetActive(ui.blind.Get(), false); });
}

void CommonUI::ShowCautionScreen(std::string_view head, std::string_view body) {
    // The action captures this call's parameters by reference, so it must run before the call
    // returns and must not be kept.
    Slot::Call("CommonUI::ShowCautionScreen", [&](CommonUI& ui) {
        // The omitted callbacks arrive empty and clear the stored ones. That matters because the
        // update notice uses this same dialog, and its OK action would otherwise run here.
        if (CautionScreen* dialog = ui.cautionScreen.Get()) dialog->Show(head, body);
    });
}

void CommonUI::ShowAdCautionScreen() {
    // Offline, nothing is shown at all; the no-internet dialog is not raised in its place.
    if (!Device::IsConnected()) return;
    ShowCautionScreen(adCautionHead, adCautionBody);
}

void CommonUI::ShowInternetCautionScreen() {
    Slot::Call("CommonUI::ShowInternetCautionScreen", [](CommonUI& ui) {
        // Empty texts hide the head and body elements if they are assigned, so the template's
        // message has to sit outside both.
        if (CautionScreen* dialog = ui.internetCautionScreen.Get()) dialog->Show(std::string_view{}, std::string_view{});
    });
}

void CommonUI::ShowForceUpdateScreen() {
    Slot::Call("CommonUI::ShowForceUpdateScreen", [](CommonUI& ui) {
        if (CautionScreen* dialog = ui.cautionScreen.Get()) {
            dialog->Show(forceUpdateHead, forceUpdateBody, Callback<>::Bind(ui, &CommonUI::ForceUpdateOk));
        }
    });
}

void CommonUI::ForceUpdateOk() {
    PublishManager::OpenProductPage();
    // Works because the dialog closes before it runs its callback: this showing comes last and
    // stays.
    ShowForceUpdateScreen();
}

void CommonUI::ShowExitScreen() {
    Slot::Call("CommonUI::ShowExitScreen", [](CommonUI& ui) {
        if (CautionScreen* dialog = ui.exitScreen.Get()) {
            // No is shown but has an empty callback, so it merely closes the dialog.
            dialog->Show(FillIn(exitHead, DeploymentSettings::ProductName()), exitBody, Callback<>([] { Application::Quit(); }),
                         {}, true);
        }
    });
}

void CommonUI::ShowRateAppScreen(Callback<> notNow) {
    Slot::Call("CommonUI::ShowRateAppScreen", [&](CommonUI& ui) {
        if (RateAppScreen* screen = ui.rateAppScreen.Get()) screen->Show(std::move(notNow));
    });
}

bool CommonUI::OnClickBackButton() {
    // Accepts null, and asks for activity in the hierarchy, so a dialog under an inactive parent
    // does not take the key.
    const auto open = [](const auto* screen) { return screen && screen->Object().ActiveInHierarchy(); };
    if (CautionScreen* dialog = internetCautionScreen.Get(); open(dialog)) {
        // Back counts as OK for both cautions, so the stored callback runs as well: on the update
        // notice it opens the store page and the notice returns.
        dialog->OnClickOkButton();
        return true;
    }
    if (CautionScreen* dialog = cautionScreen.Get(); open(dialog)) {
        dialog->OnClickOkButton();
        return true;
    }
    if (RateAppScreen* screen = rateAppScreen.Get(); open(screen)) {
        screen->OnClickBackButton();
        return true;
    }
    // False tells the caller that the key is still free; an open exit dialog ends here too.
    return false;
}

Vec2 CommonUI::ProbeAtWorld(const Vec3& world) {
    RectTransform* probe = canvasPosReference.Get();
    if (!probe) {
        Log::Error("CommonUI on '", Object().Path(), "' has no canvasPosReference: positions read (0, 0)");
        return Vec2(0.0f);
    }
    // Takes the position in the overlay's own world space, which on a screen-space canvas is that
    // of screen points. That is why callers pass screen coordinates here.
    probe->GetTransform().SetPosition(world);
    return probe->AnchoredPosition();
}

Vec3 CommonUI::ProbeAtCanvas(const Vec2& canvas) {
    RectTransform* probe = canvasPosReference.Get();
    if (!probe) {
        Log::Error("CommonUI on '", Object().Path(), "' has no canvasPosReference: positions read (0, 0, 0)");
        return Vec3(0.0f);
    }
    probe->SetAnchoredPosition(canvas);
    return probe->GetTransform().Position();
}

Vec2 CommonUI::WorldToCanvasPos(const Vec3& world, float* depth) {
    // Set first, so that every early return leaves the caller a defined depth.
    if (depth) *depth = 0.0f;
    CommonUI* ui = Live("CommonUI::WorldToCanvasPos");
    if (!ui) return Vec2(0.0f);
    // The camera found is kept for later calls and looked up again only once the reference reads
    // empty.
    if (!ui->mainCamera) ui->mainCamera = Camera::MainOf(ui->Object().GetScene()->Context());
    Camera* camera = ui->mainCamera.Get();
    if (!camera) return Vec2(0.0f);
    const Vec3 screen = camera->WorldToScreenPoint(world);
    if (depth) *depth = screen.z;
    return ui->ProbeAtWorld(screen);
}

// No camera takes part: the result is a point on the overlay, the reverse of
// GetCanvasPosByScreenPos and not of WorldToCanvasPos.
Vec3 CommonUI::CanvasToWorldPos(const Vec2& canvas) { return GetScreenPosByCanvasPos(canvas); }

Vec2 CommonUI::GetCanvasPosByScreenPos(const Vec3& screen) {
    CommonUI* ui = Live("CommonUI::GetCanvasPosByScreenPos");
    if (!ui) return Vec2(0.0f);
    return ui->ProbeAtWorld(screen);
}

Vec3 CommonUI::GetScreenPosByCanvasPos(const Vec2& canvas) {
    CommonUI* ui = Live("CommonUI::GetScreenPosByCanvasPos");
    if (!ui) return Vec3(0.0f);
    return ui->ProbeAtCanvas(canvas);
}

Vec2 CommonUI::GetStandardCanvasPos(RectTransform& rect) {
    CommonUI* ui = Live("CommonUI::GetStandardCanvasPos");
    RectTransform* probe = ui ? ui->canvasPosReference.Get() : nullptr;
    if (!probe || !ui->rectTrans) {
        if (ui) Log::Error("CommonUI on '", ui->Object().Path(), "' has no canvasPosReference: positions read (0, 0)");
        return Vec2(0.0f);
    }
    Canvas* canvas = nullptr;
    // Climbs from the rectangle itself to the nearest canvas above it. That canvas may be nested
    // in another, so its root is asked for next.
    for (Transform* at = &rect.GetTransform(); at && !canvas; at = at->Parent()) canvas = at->Object().GetComponent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root) {
        Log::Error("GetStandardCanvasPos: '", rect.Object().Path(), "' is on no canvas; its position reads (0, 0)");
        return Vec2(0.0f);
    }
    // An anchored position is relative to the parent, so the probe moves under the other root
    // canvas to be read in that canvas's units.
    probe->GetTransform().SetParent(&root->GetTransform(), true);
    probe->GetTransform().SetPosition(rect.GetTransform().Position());
    const Vec2 position = probe->AnchoredPosition();
    // The other conversions expect the probe under the overlay, so a return added between the two
    // moves would have to put it back as well.
    probe->GetTransform().SetParent(&ui->rectTrans->GetTransform(), true);
    return position;
}

}  // namespace Quorvel::Standard
