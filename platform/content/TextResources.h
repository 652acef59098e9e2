#pragma once
// Text resources packed with the application: plain text files below the
// content folder (the active context's content library when it provides one,
// else the program's own content folder), named by their path below it
// without the extension ("Data/Names" is content/Data/Names.txt). JSON files
// are templates, not text resources, and are never matched.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextResources {
public:
    /// The text of the resource `name`, read whole as UTF-8; none when no file
    /// has that name (a file that exists but cannot be read is logged and
    /// counts as none). Of several files of that name (Names.txt, Names.tsv)
    /// the first in name order is read.
    [[nodiscard]] static std::optional<std::string> Load(std::string_view name);
};

}  // namespace Engine
