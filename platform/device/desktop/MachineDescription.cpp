/*
 * Fills a MachineDescription from two files in the given DMI folder and from uname. A missing
 * value or a failed call is replaced by a fallback text, so Read has no failure result for its
 * caller to handle.
 */
#include "platform/device/MachineDescription.h"

#include <sys/utsname.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Both positions count from the start of the text, hence the + 1: " ab " has first 1 and last
    // 2, which gives a length of 2. The blank case has returned above, so a last character exists.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The trimmed first line of a DMI file, or nothing when it is missing, unreadable or blank.
std::optional<std::string> ReadDmiField(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    const std::string_view value = Trimmed(line);
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

std::string OperatingSystem() {
    utsname name{};
    if (::uname(&name) != 0) {
        Log::Error("Cannot describe the operating system: uname failed: ",
                   std::error_code(errno, std::generic_category()).message());
        return "Unknown operating system";
    }
    return Log::Concat(name.sysname, ' ', name.release, ' ', name.machine);
}

}  // namespace

MachineDescription MachineDescription::Read(const std::filesystem::path& dmiFolder) {
    MachineDescription description;
    const std::optional<std::string> product = ReadDmiField(dmiFolder / "product_name");
    if (!product) {
        Log::Info("No product name in '", (dmiFolder / "product_name").string(), "'; the machine is \"Desktop\"");
    }
    description.productName = product.value_or("Desktop");
    const std::optional<std::string> vendor = ReadDmiField(dmiFolder / "sys_vendor");
    // The vendor is put only before a product name that was really read; without one the model is
    // plain "Desktop", even if the vendor is known.
    description.deviceModel = vendor && product ? *vendor + ' ' + *product : description.productName;
    description.osDescription = OperatingSystem();
    return description;
}

}  // namespace Engine
