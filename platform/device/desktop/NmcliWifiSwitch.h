#pragma once
// The desktop's Wi-Fi switch: NetworkManager's command line,
// `nmcli radio wifi on|off`, started as a program of its own (ProgramLauncher:
// no shell). Where NetworkManager is missing, or refuses, the request is only
// logged: switching Wi-Fi is allowed to fail.

#include <string>

namespace Engine {

class NmcliWifiSwitch {
public:
    /// `program` is looked up on PATH unless it holds a '/'.
    explicit NmcliWifiSwitch(std::string program = "nmcli");

    /// Asks for Wi-Fi on or off; false when the program cannot be started
    /// (logged). Its outcome is logged once it has ended.
    bool Switch(bool on) const;

private:
    std::string program;
};

}  // namespace Engine
