#pragma once
// Text resources packed with the application: the files "<name>.txt" of the
// content's "Data" folder, read by their resource name. An engine context may
// name another folder by providing a PackedTextFolder (a session names its
// content's; tests name theirs). A name is a plain file name, so no name can
// reach outside the folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Engine {

/// A context's own folder of packed text resources, provided as its service.
struct PackedTextFolder {
    std::filesystem::path folder;
};

class PackedText {
public:
    /// What is wrong with `name` as a resource name, or "" when nothing is: one
    /// to 64 letters, digits, '_' and '-' (no dots, no separators).
    [[nodiscard]] static std::string NameProblem(std::string_view name);
    /// The active context's PackedTextFolder, else the Data folder of the
    /// program's content (AppPaths::DefaultContentFolder); empty when neither is known.
    [[nodiscard]] static std::filesystem::path Folder();
    /// The whole text of resource `name`; an error naming it and the file when
    /// the name is not plain or the file cannot be read.
    static Result<std::string> Load(std::string_view name);
};

}  // namespace Engine
