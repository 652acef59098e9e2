#pragma once
// Text resources packed with the application: the text files of the content's
// "Data" folder (the active context's content library when it provides one,
// else the program's own content folder), named by their file name without
// the extension ("Names" is content/Data/Names.txt). JSON files are templates,
// not text resources, and are never matched. A name is a plain file name, so
// no name can reach outside the folder.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextResources {
public:
    /// The folder below the content folder that holds the text resources.
    static constexpr std::string_view Folder = "Data";

    /// What is wrong with `name` as a resource name, or "" when nothing is: one
    /// to 64 letters, digits, '_' and '-' (no dots, no separators).
    [[nodiscard]] static std::string NameProblem(std::string_view name);
    /// The text of the resource `name`, read whole as UTF-8; none when no file
    /// has that name. A name that is not plain, or a file that exists but
    /// cannot be read, is logged as an error and counts as none. Of several
    /// files of that name (Names.txt, Names.tsv) the first in name order is read.
    [[nodiscard]] static std::optional<std::string> Load(std::string_view name);
};

}  // namespace Engine
