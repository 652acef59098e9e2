#pragma once
// What the machine says about itself. The desktop gives the product name and
// maker from the firmware's DMI table, and the operating system from uname;
// virtual machines and boards without DMI have no product name, the machine
// is then "Desktop". In the browser the machine is "Browser" and the
// operating system is the browser's user agent (a page has no DMI files).

#include <filesystem>
#include <string>

namespace Engine {

struct MachineDescription {
    /// The DMI product name, trimmed; "Desktop" when there is none.
    std::string productName;
    /// The DMI maker and product name ("LENOVO 20XW"); the product name without one.
    std::string deviceModel;
    /// The kernel's name, release and machine ("Linux 6.1.0-18-amd64 x86_64").
    std::string osDescription;

    /// Reads the description; `dmiFolder` holds the DMI files product_name and
    /// sys_vendor (the browser has none and reads no folder).
    [[nodiscard]] static MachineDescription Read(const std::filesystem::path& dmiFolder = "/sys/class/dmi/id");
};

}  // namespace Engine
