#pragma once
// One download at a time per cache file: a routine that is about to fetch and
// write a cache file claims its path first and holds the claim until it has
// written it (or given up); a second routine for the same path waits for the
// claim and then finds the file the first one wrote. Claims are process-wide,
// since the files are: two engine contexts share the disk too.

#include <memory>
#include <string>

namespace Quorvel::Standard {

class CacheClaim {
public:
    /// The claim on `path`, or an empty one when another holder has it.
    [[nodiscard]] static std::shared_ptr<CacheClaim> Try(const std::string& path);
    /// True while someone holds a claim on `path`.
    [[nodiscard]] static bool IsClaimed(const std::string& path);

    explicit CacheClaim(std::string path) : path(std::move(path)) {}
    /// Frees the path.
    ~CacheClaim();
    CacheClaim(const CacheClaim&) = delete;
    CacheClaim& operator=(const CacheClaim&) = delete;

private:
    std::string path;
};

}  // namespace Quorvel::Standard
