/*
 * Lists the regular files first, then feeds them one after another into a single running hash. A
 * file that cannot be read ends the work with an error instead of a partial hash.
 */
#include "app/ContentHash.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "game/session/Fnv1a.h"
#include "platform/files/Files.h"

namespace App {

Engine::Result<std::uint64_t> ContentHash(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::end(it);
         it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(std::filesystem::relative(it->path(), folder, error).generic_string());
    }
    if (error) return Engine::Error{"cannot list the content folder '" + folder.string() + "': " + error.message()};
    // Directory iteration has no fixed order, and FNV-1a depends on the order of its input.
    std::sort(files.begin(), files.end());
    Game::Fnv1a fnv;
    for (const std::string& file : files) {
        auto bytes = Engine::Files::ReadBytes(folder / file);
        if (!bytes) return Engine::Error{bytes.ErrorText()};
        fnv.Add(file);
        // The size goes in before the bytes, so moving a byte between neighbouring files changes
        // the input.
        fnv.Add(static_cast<std::uint32_t>(bytes.Value().size()));
        fnv.Add(bytes.Value().data(), bytes.Value().size());
    }
    return fnv.Value();
}

}  // namespace App
