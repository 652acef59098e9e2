#pragma once
// The content folder: every *.json file below it is a template named after
// its file stem. Templates load on first use, are cached, and may refer to
// other templates by name, at most MaxTemplateChain deep.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Template.h"

namespace Engine {

/// Templates loading one another in a chain (a scene, its stage, the stage's
/// enemy, ...); the shipped content needs 4.
inline constexpr int MaxTemplateChain = 16;

class ContentLibrary {
public:
    /// Indexes `root`. Two files with the same stem are reported by Validate().
    explicit ContentLibrary(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }
    /// The named template, loading it (and what it refers to) when first asked.
    Result<TemplateRef> Get(const std::string& name);
    bool Has(const std::string& name) const { return files.count(name) != 0; }
    std::vector<std::string> Names() const;
    /// The file of a named template; empty when there is none.
    std::filesystem::path FileOf(const std::string& name) const;
    /// Loads every file; returns one error text per failing file (empty when all are sound).
    std::vector<std::string> Validate();
    /// The templates loaded so far, by name.
    const std::map<std::string, TemplateRef>& Loaded() const { return loaded; }
    /// Why the folder could not be read; empty when it could.
    const std::string& FolderError() const { return folderError; }

private:
    [[nodiscard]] TemplateRef Find(const std::string& name, std::string& error);

    std::filesystem::path root;
    std::map<std::string, std::filesystem::path> files;
    std::string folderError;
    std::vector<std::string> indexErrors;
    std::map<std::string, TemplateRef> loaded;
    // The chain of templates being loaded, outermost first.
    std::vector<std::string> loading;
};

}  // namespace Engine
