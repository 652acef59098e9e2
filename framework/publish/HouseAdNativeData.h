#pragma once
// One promoted app of the house-ad list: a value record, copied into the
// rotation's lists and read by the native house-ad panel.

#include <string>

namespace Quorvel::Standard {

struct HouseAdNativeData {
    /// The Android package, always fully qualified ("com.quorvel.ziridezoz").
    std::string androidPackageName;
    /// The Android store page: an http(s) address from the list, or the store
    /// prefix followed by the package name.
    std::string androidStoreLink;
    /// Kept as the list gives them; a desktop or Android build does not use them.
    std::string iosPackageName;
    std::string iosStoreLink;
    /// The promotional video: a file name in the list's video folder, or a full web address.
    std::string videoFileName;
    /// The app's display name.
    std::string gameName;
    /// A free text of the entry, handed to the panel.
    std::string contents;
    /// The Android package was installed on the device when the list was read.
    bool installed = false;

    bool operator==(const HouseAdNativeData&) const = default;
};

}  // namespace Quorvel::Standard
