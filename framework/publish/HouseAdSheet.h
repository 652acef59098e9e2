#pragma once
// The house-ad data file read into its parts. The file is tab-separated text,
// lines split at "\n" ("\r\n" accepted):
//
//   line 0          header: field 1 is the base address of the video folder
//   line 1          title of the boost section (not read)
//   lines 2 ...     boost entries, up to the first line whose field 1 is empty
//   that line       title of the normal section (not read)
//   the lines after normal entries, up to the next such line or the end
//
// A line without a tab has an empty field 1. Entry fields: 0 free, 1 Android
// package, 2 Android store address, 3 iOS package, 4 iOS store address,
// 5 video file name or address, 6 display name, 7 free text; a field the line
// lacks reads as empty.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/publish/HouseAdNativeData.h"

namespace Quorvel::Standard {

struct HouseAdSheet {
    /// Answers whether a fully qualified Android package is installed.
    using InstalledTest = std::function<bool(std::string_view package)>;

    /// Field 1 of the header, as it stands.
    std::string videoFolderUrl;
    std::vector<HouseAdNativeData> boost;
    std::vector<HouseAdNativeData> normal;

    /// What makes `text` unfit to be kept as the list, or an empty text when it
    /// is sound: the header's field 1 must be an http(s) address and some
    /// entry line must have all eight fields. A server's error page or a
    /// captive portal's login page fails here.
    [[nodiscard]] static std::string Problem(std::string_view text);

    /// Reads `text`. A package field without '.' gets the maker's prefix; a
    /// store field that is no http(s) address gives `storePrefix` followed by
    /// the package; `installed` is asked for each entry's final package. An
    /// entry whose package is no package name is skipped with a warning.
    [[nodiscard]] static HouseAdSheet Parse(std::string_view text, std::string_view storePrefix,
                                            const InstalledTest& isInstalled);
};

}  // namespace Quorvel::Standard
