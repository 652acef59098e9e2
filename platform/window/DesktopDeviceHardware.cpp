/*
 * Answers device requests through SDL and hands Wi-Fi to its own switch. A vibration first lets
 * Rumble look for a device, once, and then plays on whichever handle that search left open. SDL
 * failures are logged, not returned: a display value that cannot be read keeps its default, and a
 * vibration is left out.
 */
#include "platform/window/DesktopDeviceHardware.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr int MainDisplay = 0;

std::string SdlError() { return SDL_GetError(); }

// SDL's rumble takes a 32-bit duration in milliseconds.
Uint32 RumbleMilliseconds(std::chrono::milliseconds duration) {
    // A negative duration becomes 0 and one beyond 4294967295 ms (about 49.7 days) becomes that
    // maximum; a bare cast would wrap, turning -1 into the longest rumble.
    return static_cast<Uint32>(std::clamp<std::int64_t>(duration.count(), 0, UINT32_MAX));
}

}  // namespace

// The first device that can rumble, opened on first use: a haptic device, else a game controller.
struct DesktopDeviceHardware::Rumble {
    bool opened = false;
    // Set once SDL_InitSubSystem has succeeded, so the destructor quits the subsystems only if
    // this object started them.
    bool subsystems = false;
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;

    ~Rumble() {
        // The devices close first, while the subsystems they belong to still run.
        if (haptic) SDL_HapticClose(haptic);
        if (controller) SDL_GameControllerClose(controller);
        if (subsystems) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }

    void Open() {
        if (opened) return;
        // Set before the search, so a failed one is not repeated at every vibration.
        opened = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning("device: cannot look for a vibration device: ", SdlError());
            return;
        }
        subsystems = true;
        for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
            haptic = SDL_HapticOpen(i);
            // A device that opens but cannot play a simple rumble is closed again, and the loop
            // goes on to the next index.
            if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
                SDL_HapticClose(haptic);
                haptic = nullptr;
            }
        }
        // Controllers are tried only when no haptic device was kept, so at most one of the two
        // handles is set.
        for (int i = 0; i < SDL_NumJoysticks() && !haptic && !controller; ++i) {
            if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        }
        if (haptic) Log::Info("device: vibration through '", SDL_HapticName(SDL_HapticIndex(haptic)), "'");
        if (controller) Log::Info("device: vibration through '", SDL_GameControllerName(controller), "'");
    }
};

DesktopDeviceHardware::DesktopDeviceHardware() : rumble(std::make_unique<Rumble>()) {}

DesktopDeviceHardware::~DesktopDeviceHardware() = default;

DisplayMetrics DesktopDeviceHardware::Display() {
    DisplayMetrics metrics;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(MainDisplay, &mode) == 0) {
        metrics.width = mode.w;
        metrics.height = mode.h;
    } else {
        Log::Warning("device: cannot read the main display's size: ", SdlError());
    }
    float diagonalDpi = 0.0f;
    if (SDL_GetDisplayDPI(MainDisplay, &diagonalDpi, nullptr, nullptr) == 0 && diagonalDpi > 0.0f) {
        metrics.dpi = diagonalDpi;
    } else {
        Log::Info("device: the main display reports no pixel density (", SdlError(), ")");
    }
    return metrics;
}

void DesktopDeviceHardware::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopDeviceHardware::Vibrate(std::chrono::milliseconds duration) {
    rumble->Open();
    const Uint32 length = RumbleMilliseconds(duration);
    if (rumble->haptic) {
        if (SDL_HapticRumblePlay(rumble->haptic, 1.0f, length) != 0) Log::Warning("device: vibration failed: ", SdlError());
    } else if (rumble->controller) {
        // Both motors get 0xFFFF, the top of the 16-bit range, to match the full strength of 1.0
        // above.
        if (SDL_GameControllerRumble(rumble->controller, 0xFFFF, 0xFFFF, length) != 0) {
            Log::Warning("device: vibration failed: ", SdlError());
        }
    } else {
        Log::Info("device: no vibration device; a vibration of ", duration.count(), " ms is left out");
    }
}

void DesktopDeviceHardware::SetWifiEnabled(bool on) { wifi.Switch(on); }

}  // namespace Engine
