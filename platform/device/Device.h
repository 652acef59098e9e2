#pragma once
// The device's answers for the active engine context: its DeviceSettings
// where they force one, else the desktop's own (the network interfaces,
// scanned at most once a second, and the machine's description, read once;
// both kept in the context). With no active context the desktop is asked
// afresh on every call.

#include <string>

#include "platform/device/Reachability.h"

namespace Engine {

class Device {
public:
    static Engine::Reachability Reachability();
    /// Any reachability other than NotReachable.
    static bool IsConnected();
    static std::string ProductName();
    static std::string DeviceModel();
    /// The operating system's description, the kernel's release among it.
    static std::string OperatingSystem();
};

}  // namespace Engine
