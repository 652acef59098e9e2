#pragma once
// Text resources packed with the application: the text files of the content's
// "Data" folder (the active context's content library when it provides one,
// else the program's own content folder), named by their file name without
// the extension ("Names" is content/Data/Names.txt). JSON files are templates,
// not text resources, and are never matched. A name is a plain file name, so
// no name can reach outside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Engine {

class TextResources {
public:
    /// The folder below the content folder that holds the text resources.
    static constexpr std::string_view Folder = "Data";

    /// What is wrong with `name` as a resource name, or "" when nothing is: one
    /// to 64 letters, digits, '_' and '-' (no dots, no separators).
    [[nodiscard]] static std::string NameProblem(std::string_view name);
    /// The file the resource `name` is read from: of several files of that
    /// name (Names.txt, Names.tsv) the first in name order. None when no file
    /// has that name, when the name is not plain, or when the content folder is not known.
    [[nodiscard]] static std::optional<std::filesystem::path> Find(std::string_view name);
    /// The text of the resource `name`, read whole; or why there is none: the
    /// name is not plain, no file has it, the file cannot be read or is not UTF-8.
    [[nodiscard]] static Result<std::string> Read(std::string_view name);
    /// Read, with none when no file has that name. A resource that is there
    /// but cannot be used (a name that is not plain, a file that cannot be
    /// read or is not UTF-8) is logged as an error and counts as none.
    [[nodiscard]] static std::optional<std::string> Load(std::string_view name);
};

}  // namespace Engine
