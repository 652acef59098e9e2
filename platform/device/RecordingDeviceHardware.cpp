/*
 * Stores requests in members that the header's accessors expose; the lists grow with each call,
 * repeats included.
 */
#include "platform/device/RecordingDeviceHardware.h"

#include "platform/core/Log.h"

namespace Engine {

// A flag, not a count: repeated calls change nothing.
void RecordingDeviceHardware::KeepScreenAwake() { keptAwake = true; }

void RecordingDeviceHardware::Vibrate(std::chrono::milliseconds duration) { vibrations.push_back(duration); }

void RecordingDeviceHardware::SetWifiEnabled(bool on) {
    Log::Info("device stand-in: Wi-Fi ", on ? "on" : "off", " recorded; the machine's Wi-Fi is left as it is");
    wifiRequests.push_back(on);
}

}  // namespace Engine
