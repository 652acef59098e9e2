/*
 * Maps request paths to files under one root: Open resolves the root's links once and Find
 * resolves each request the same way, so Inside compares two absolute paths free of links.
 */
#include "tools/serve/FolderFiles.h"

#include <algorithm>
#include <system_error>

namespace Serve {

Engine::Result<FolderFiles> FolderFiles::Open(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return Engine::Error{"cannot serve " + folder.string() + ": " + error.message()};
    if (!std::filesystem::is_directory(real, error)) return Engine::Error{folder.string() + " is not a folder"};
    return FolderFiles(std::move(real));
}

FolderLookup FolderFiles::Find(std::string_view requestPath) const {
    if (requestPath.find('\0') != std::string_view::npos) return {400, {}, "the path holds a NUL byte"};
    // A request path is relative to the folder, however many slashes lead it.
    const std::string_view relative = requestPath.substr(std::min(requestPath.find_first_not_of('/'), requestPath.size()));
    std::error_code error;
    // The leading slashes had to go first, because joining an absolute path would replace root.
    // For "/" nothing is left and this gives root itself, which is turned down below as not a
    // regular file.
    const std::filesystem::path real = std::filesystem::canonical(root / std::filesystem::path(relative), error);
    if (error) return {404, {}, "no such file"};
    if (!Inside(real)) return {404, {}, "outside the folder"};
    const std::filesystem::file_status status = std::filesystem::status(real, error);
    if (error || !std::filesystem::is_regular_file(status)) return {404, {}, "not a regular file"};
    return {200, real, {}};
}

// True when the comparison uses up all of root: with root /srv/site, /srv/site/a.txt passes, and
// so does /srv/site itself.
bool FolderFiles::Inside(const std::filesystem::path& real) const {
    // Whole components are compared: /srv/site-old is not inside /srv/site.
    const auto [rootEnd, realEnd] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

}  // namespace Serve
