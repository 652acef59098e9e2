#pragma once
// A file in the cache folder that records the content folder which last passed
// the content check (ContentCheck), and the program that checked it: a start
// on the same content with the same program skips the check, which otherwise
// reads and checks every content file before the first frame. The record holds
// the folder's fingerprint (ContentHash, over every file's bytes) and the
// program's own file identity (its size and time of change, which every build
// changes), so any change to either makes the check run again.

#include <filesystem>

namespace App {

class ContentCheckRecord {
public:
    /// The record's file name in the cache folder.
    static constexpr const char* FileName = "content-check.txt";

    /// The record kept in `file`.
    explicit ContentCheckRecord(std::filesystem::path file);
    /// The record in the application's cache folder.
    static ContentCheckRecord InCacheFolder();

    /// True when the record says that `contentFolder`, as its files are now,
    /// passed the check of this very program. False when the record is
    /// missing, unreadable or for anything else.
    [[nodiscard]] bool Holds(const std::filesystem::path& contentFolder) const;
    /// Records that `contentFolder` passed the check; a failure is logged and
    /// leaves no record that holds.
    void Write(const std::filesystem::path& contentFolder) const;

private:
    std::filesystem::path file;
};

}  // namespace App
