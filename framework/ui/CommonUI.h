#pragma once
// The framework's shared overlay: one screen-space canvas per engine context
// that owns the dialogs any part may raise (a caution, no advertising, no
// internet, a new version, quit the game, rate the app), a dimming blind, the
// maker's logo splash, and conversions between world, screen and canvas
// positions for placing UI over the 3D scene. Reached through static
// operations on the instance; each does nothing (logged once) without one.
//
// At creation it shows the splash, activates the preload objects (so each
// runs its own creation once; they are hidden again on the first frame) and
// hides the blind; it also hands its no-internet dialog to PublishManager.
// The back key goes first to the no-internet dialog, then the caution, then
// the rate-app screen; the exit dialog is left to the application's own back
// action.

#include <string>
#include <string_view>
#include <vector>

#include "framework/services/OverlayBackKey.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/LogoScreen.h"
#include "framework/ui/RateAppScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/RefField.h"
#include "platform/core/SingletonComponent.h"

namespace Engine {
class Camera;
class CanvasScaler;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Quorvel::Standard {

class CommonUI final : public Engine::SingletonComponent<CommonUI>, public OverlayBackKey {
public:
    static constexpr std::string_view TypeName = "CommonUI";
    static void Describe(Engine::FieldList<CommonUI>& f);

    static constexpr std::string_view adCautionHead = "Is there no advertising?";
    static constexpr std::string_view adCautionBody = "Sorry, Ad inventory is missing";
    static constexpr std::string_view forceUpdateHead = "New version available";
    static constexpr std::string_view forceUpdateBody = "Please, update app to new version";
    /// "{0}" is the product name, filled in as an argument (a name with braces is only text).
    static constexpr std::string_view exitHead = "Quit {0}?";
    static constexpr std::string_view exitBody = "Would you like to quit the game?";

    /// Captured at creation from the overlay's own object.
    Engine::CanvasScaler* canvasScaler = nullptr;
    Engine::RectTransform* rectTrans = nullptr;
    /// A probe under the overlay's rectangle; its anchors set the origin of
    /// every canvas position the conversions return.
    Engine::Ref<Engine::RectTransform> canvasPosReference;
    Engine::Ref<Engine::SceneObject> blind;
    Engine::Ref<LogoScreen> logoScreen;
    std::vector<Engine::Ref<Engine::SceneObject>> preloadObjects;
    Engine::Ref<CautionScreen> cautionScreen;
    Engine::Ref<CautionScreen> internetCautionScreen;
    Engine::Ref<CautionScreen> exitScreen;
    Engine::Ref<RateAppScreen> rateAppScreen;

    [[nodiscard]] static Engine::CanvasScaler* Scaler();
    /// The canvas height when the canvas matches its reference width:
    /// reference width x screen height / screen width; the reference height
    /// while the screen has no width (minimised, headless), 0 with no instance.
    [[nodiscard]] static float CanvasHeight();
    /// Width and height of the overlay's rectangle, in canvas units.
    [[nodiscard]] static Engine::Vec2 RectSize();
    /// The size delta of the overlay's rectangle.
    [[nodiscard]] static Engine::Vec2 Size();

    static void ShowBlind();
    static void HideBlind();
    /// A caution with these texts; OK only closes it.
    static void ShowCautionScreen(std::string_view head, std::string_view body);
    /// "Is there no advertising?", only while the device has a connection.
    static void ShowAdCautionScreen();
    /// The no-internet dialog; its message is its template's.
    static void ShowInternetCautionScreen();
    /// "New version available": OK opens the store page and raises the dialog
    /// again, so it cannot be dismissed.
    static void ShowForceUpdateScreen();
    /// "Quit <product>?" with OK (quits the application) and No (closes).
    static void ShowExitScreen();
    static void ShowRateAppScreen(Engine::Callback<> notNow = {});

    /// Offers the back key to the dialogs; true when one of them took it.
    bool OnClickBackButton() override;

    /// The canvas position over world point `world`, seen by the main camera;
    /// (0, 0) with no camera. `depth`, when given, receives the point's depth
    /// in front of the camera (0 or less: behind it, where the position is mirrored).
    [[nodiscard]] static Engine::Vec2 WorldToCanvasPos(const Engine::Vec3& world, float* depth = nullptr);
    [[nodiscard]] static Engine::Vec3 CanvasToWorldPos(const Engine::Vec2& canvas);
    [[nodiscard]] static Engine::Vec2 GetCanvasPosByScreenPos(const Engine::Vec3& screen);
    [[nodiscard]] static Engine::Vec3 GetScreenPosByCanvasPos(const Engine::Vec2& canvas);
    /// `rect`'s position in canvas units of its own root canvas.
    [[nodiscard]] static Engine::Vec2 GetStandardCanvasPos(Engine::RectTransform& rect);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Vec2 ProbeAtWorld(const Engine::Vec3& world);
    Engine::Vec3 ProbeAtCanvas(const Engine::Vec2& canvas);
    void ForceUpdateOk();

    /// The main camera as last looked up, held weakly.
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Quorvel::Standard
