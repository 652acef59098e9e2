#pragma once
// The rules for the addresses and names that come with the house-ad list from
// the maker's server. The list is remote data: a store link is opened on a
// tap and a video address is downloaded, so only plain http(s) addresses are
// taken as addresses, and a package name is checked before it becomes part of
// a store address.

#include <string>
#include <string_view>

namespace Quorvel::Standard {

class HouseAdLinks {
public:
    /// Put in front of a package name that holds no '.'.
    static constexpr std::string_view MakerPackagePrefix = "com.quorvel.";

    /// True when `text` starts with "http://" or "https://" (in any case)
    /// followed by at least one character.
    [[nodiscard]] static bool IsWebAddress(std::string_view text);

    /// True when `text` contains "http" in any case (a name that looks like an
    /// address but is not a plain web address is refused, not used as a file name).
    [[nodiscard]] static bool MentionsHttp(std::string_view text);

    /// True for a package name: a letter, then letters, digits, '_' and '.'.
    [[nodiscard]] static bool IsPackageName(std::string_view text);

    /// The list's package field made fully qualified: MakerPackagePrefix in
    /// front of a field without '.', any other field as it is.
    [[nodiscard]] static std::string QualifiedPackage(std::string_view field);

    /// The store address of an entry: `field` when it is a web address, else
    /// `storePrefix` followed by `package` (IsPackageName must hold for it).
    [[nodiscard]] static std::string StoreLink(std::string_view field, std::string_view storePrefix,
                                               std::string_view package);

    /// `text` percent-encoded as one path segment of an address: every byte
    /// but the unreserved A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex), so a
    /// space, '#', '?' or '/' stays inside the segment.
    [[nodiscard]] static std::string EncodePathSegment(std::string_view text);
};

}  // namespace Quorvel::Standard
