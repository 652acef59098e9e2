/*
 * Indexes a folder's JSON files by name, and loads a template from them when it is first asked
 * for. The constructor only lists files; Get goes through Find, which the loader calls again for
 * each template that a file refers to. The stack of names being loaded is shared by these nested
 * calls and exposes circular references.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <system_error>

#include "platform/content/TemplateLoader.h"

namespace Engine {

ContentLibrary::ContentLibrary(std::filesystem::path folder) : root(std::move(folder)) {
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(root, ec), end;
    if (ec) {
        folderError = root.string() + ": cannot read the content folder: " + ec.message();
        indexErrors.push_back(folderError);
        return;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            folderError = root.string() + ": cannot read the whole content folder: " + ec.message();
            indexErrors.push_back(folderError);
            break;
        }
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file() || path.extension() != ".json") continue;
        // The name leaves out the folder, so a/one.json and b/one.json clash: the first one met
        // keeps the name and the other is reported.
        const std::string name = path.stem().string();
        const auto [slot, fresh] = files.emplace(name, path);
        if (!fresh) {
            indexErrors.push_back(path.string() + ": the name '" + name + "' is already taken by " + slot->second.string());
        }
    }
}

std::vector<std::string> ContentLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : files) names.push_back(name);
    return names;
}

std::filesystem::path ContentLibrary::FileOf(const std::string& name) const {
    const auto it = files.find(name);
    return it == files.end() ? std::filesystem::path() : it->second;
}

Result<TemplateRef> ContentLibrary::Get(const std::string& name) {
    std::string error;
    TemplateRef found = Find(name, error);
    if (!found) return Error{error};
    return found;
}

TemplateRef ContentLibrary::Find(const std::string& name, std::string& error) {
    if (const auto it = loaded.find(name); it != loaded.end()) return it->second;
    const auto file = files.find(name);
    if (file == files.end()) {
        // If the folder could not be read, that is the real reason why the name is absent.
        error = folderError.empty() ? "no template named '" + name + "' in " + root.string() : folderError;
        return nullptr;
    }
    // If A refers to B and B to A, the stack holds A and B when A is asked for again. Loading it
    // once more would never end.
    if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
        error = "template '" + name + "' refers to itself";
        return nullptr;
    }
    // Each link of the chain is a nested load: an endless chain would end the stack.
    if (loading.size() >= static_cast<std::size_t>(MaxTemplateChain)) {
        error = "more than " + std::to_string(MaxTemplateChain) + " templates refer to one another in a chain, from '" +
                loading.front() + "' to '" + name + "'";
        return nullptr;
    }
    loading.push_back(name);
    Result<TemplateRef> result =
        LoadTemplateFile(file->second, [this](const std::string& other, std::string& why) { return Find(other, why); });
    // Taken off before the result is checked, so a failed load does not leave its name behind and
    // later pass for a circular reference.
    loading.pop_back();
    if (!result) {
        error = result.ErrorText();
        return nullptr;
    }
    // Only successes are kept; a failed template is read again at the next request.
    loaded[name] = result.Value();
    return result.Value();
}

// Loads every indexed file, so the good ones stay loaded afterwards. Errors from indexing come
// first.
std::vector<std::string> ContentLibrary::Validate() {
    std::vector<std::string> errors = indexErrors;
    for (const auto& [name, path] : files) {
        Result<TemplateRef> result = Get(name);
        if (!result) errors.push_back(result.ErrorText());
    }
    return errors;
}

}  // namespace Engine
