/*
 * Builds the command and its log texts from the same on/off word; true means that the program
 * started, not that Wi-Fi has switched.
 */
#include "platform/device/desktop/NmcliWifiSwitch.h"

#include <utility>

#include "platform/device/desktop/ProgramLauncher.h"

namespace Engine {

NmcliWifiSwitch::NmcliWifiSwitch(std::string program) : program(std::move(program)) {}

bool NmcliWifiSwitch::Switch(bool on) const {
    const char* state = on ? "on" : "off";
    return StartProgram({program, "radio", "wifi", state}, std::string("switch Wi-Fi ") + state,
                        std::string("Wi-Fi switched ") + state);
}

}  // namespace Engine
