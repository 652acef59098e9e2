#pragma once
// File-system helpers for saves, settings and caches. Failures come back as
// results whose text names the path and the operating system's reason.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Engine {

class Files {
public:
    /// True when something (file or folder) exists at `path`. A path that cannot be
    /// inspected (no permission on a parent) is logged and reported as absent.
    static bool Exists(const std::filesystem::path& path);

    /// True when `path` is a folder; inspection failures are logged as in Exists.
    static bool IsFolder(const std::filesystem::path& path);

    /// Reads the whole file as bytes, without any newline translation.
    static Result<std::string> ReadText(const std::filesystem::path& path);
    static Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

    /// Replaces the file with `text` / `bytes`. The data goes to a temporary file in the
    /// same folder, is flushed to disk and then renamed over `path`, so readers and a
    /// crash at any moment see either the old or the new contents, never a part.
    /// The folder must exist (see CreateFolders).
    static Result<void> WriteText(const std::filesystem::path& path, std::string_view text);
    static Result<void> WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    /// Entries (files and folders) directly inside `folder`, as full paths sorted by
    /// name. A folder that does not exist lists as empty; other failures are logged
    /// and also give an empty list.
    static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

    /// Creates `folder` and any missing parents; an existing folder is success.
    static Result<void> CreateFolders(const std::filesystem::path& folder);

    /// Deletes a file, or a folder with everything in it. A missing path is success.
    static Result<void> Delete(const std::filesystem::path& path);
};

}  // namespace Engine
