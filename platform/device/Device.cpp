/*
 * Answers each query from three sources in turn: a value forced by the active context's
 * DeviceSettings, then an object held by that context, then a fresh reading when no context is
 * active. The text queries share Described, which takes pointers to members to pick the matching
 * field in the settings and in the machine description.
 */
#include "platform/device/Device.h"

#include <optional>

#include "platform/core/EngineContext.h"
#include "platform/device/CachedReachability.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/MachineDescription.h"

namespace Engine {
namespace {

using SettingField = std::optional<std::string> DeviceSettings::*;
using MachineField = std::string MachineDescription::*;

const DeviceSettings* Settings() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<DeviceSettings>() : nullptr;
}

// The text the settings force in `forced`, else the machine's `own`.
std::string Described(SettingField forced, MachineField own) {
    // Tests whether a value is present, not its content, so a forced empty text also wins over the
    // machine's own.
    if (const DeviceSettings* settings = Settings(); settings && settings->*forced) return *(settings->*forced);
    EngineContext* context = EngineContext::Active();
    if (!context) return MachineDescription::Read().*own;
    const MachineDescription* machine = context->Find<MachineDescription>();
    // The first query stores the whole description in the context, and later ones for the other
    // fields reuse it.
    if (!machine) machine = &context->Emplace<MachineDescription>(MachineDescription::Read());
    return machine->*own;
}

}  // namespace

Reachability Device::Reachability() {
    if (const DeviceSettings* settings = Settings(); settings && settings->online) {
        return *settings->online ? Engine::Reachability::ViaLocalAreaNetwork : Engine::Reachability::NotReachable;
    }
    if (EngineContext* context = EngineContext::Active()) return context->Ensure<CachedReachability>().Get();
    // A temporary has no earlier scan to reuse, so this path scans on every call.
    return CachedReachability().Get();
}

bool Device::IsConnected() { return Reachability() != Engine::Reachability::NotReachable; }

std::string Device::ProductName() { return Described(&DeviceSettings::productName, &MachineDescription::productName); }

std::string Device::DeviceModel() { return Described(&DeviceSettings::deviceModel, &MachineDescription::deviceModel); }

std::string Device::OperatingSystem() {
    return Described(&DeviceSettings::osDescription, &MachineDescription::osDescription);
}

}  // namespace Engine
