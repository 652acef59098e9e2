#pragma once
// The files a folder serves: a request path names a file of the folder, and only
// a regular file whose real path (every link followed) lies inside the folder is
// served. Links that lead out, folders, named pipes and devices are not.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Serve {

/// What a request path comes to: the file to send (status 200), or the status to
/// answer with and the reason, which the server sends as the body and logs.
struct FolderLookup {
    int status = 404;
    std::filesystem::path file;
    std::string reason;
};

class FolderFiles {
public:
    /// The files of `folder`, which must be a folder (a link to one is followed once, here).
    static Engine::Result<FolderFiles> Open(const std::filesystem::path& folder);

    /// The file that `requestPath` (decoded, starting with '/') names. A path
    /// holding a NUL byte is a bad request (400): the system would cut it there.
    [[nodiscard]] FolderLookup Find(std::string_view requestPath) const;

    /// The folder's real path.
    [[nodiscard]] const std::filesystem::path& Root() const { return root; }

private:
    explicit FolderFiles(std::filesystem::path root) : root(std::move(root)) {}

    [[nodiscard]] bool Inside(const std::filesystem::path& real) const;

    std::filesystem::path root;
};

}  // namespace Serve
