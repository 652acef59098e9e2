#pragma once
// Where downloaded files are kept: the application's temporary-cache folder
// ($XDG_CACHE_HOME/sinkhole, see AppPaths::CacheFolder), one file per remote
// file, named after it. Names that come from remote data (an address, a line
// of a server's list) are reduced to a safe base name first, so no name can
// reach outside the folder or stand for the folder itself.

#include <string>
#include <string_view>

namespace Quorvel::Standard {

class CacheFiles {
public:
    /// The cache folder, without a trailing "/". It may not exist yet.
    [[nodiscard]] static std::string Folder();

    /// `remoteName` as a file name of the cache folder. The query ("?...")
    /// and fragment ("#...") are dropped; a name that is then non-empty, is
    /// not "." or "..", does not start with "." and holds only A-Z a-z 0-9 .
    /// _ - stays as it is (so existing cache files still match); any other
    /// becomes "h" followed by 16 hex digits of a hash of the whole
    /// `remoteName`, with its extension when that is 1 to 8 letters or digits.
    [[nodiscard]] static std::string SafeName(std::string_view remoteName);

    /// Folder() + "/" + SafeName(remoteName).
    [[nodiscard]] static std::string PathFor(std::string_view remoteName);

    /// True when a regular file is at `path` (or a link to one); a folder, a
    /// named pipe or a device there is not a cache file.
    [[nodiscard]] static bool IsCached(const std::string& path);
};

}  // namespace Quorvel::Standard
