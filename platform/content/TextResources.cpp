#include "platform/content/TextResources.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MaxNameLength = 64;

bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::optional<fs::path> ContentRoot() {
    if (const EngineContext* context = EngineContext::Active()) {
        if (const ContentLibrary* library = context->Find<ContentLibrary>()) return library->Root();
    }
    Result<fs::path> found = AppPaths::DefaultContentFolder();
    if (!found) {
        Log::Error("packed texts cannot be found: ", found.ErrorText());
        return std::nullopt;
    }
    return found.Value();
}

}  // namespace

std::string TextResources::NameProblem(std::string_view name) {
    if (name.empty()) return "a text resource needs a name";
    if (name.size() > MaxNameLength) return "a text resource name has at most 64 characters";
    if (!std::all_of(name.begin(), name.end(), NameCharacter)) {
        return "'" + std::string(name) + "' is no text resource name: letters, digits, '_' and '-' only";
    }
    return {};
}

std::optional<std::string> TextResources::Load(std::string_view name) {
    if (std::string problem = NameProblem(name); !problem.empty()) {
        Log::Error("packed text refused: ", problem);
        return std::nullopt;
    }
    const std::optional<fs::path> root = ContentRoot();
    if (!root) return std::nullopt;
    const fs::path folder = *root / Folder;
    for (const fs::path& entry : Files::ListFolder(folder)) {
        if (entry.stem().string() != name || !entry.has_extension() || entry.extension() == ".json") continue;
        if (Files::IsFolder(entry)) continue;
        Result<std::string> text = Files::ReadText(entry);
        if (!text) {
            Log::Error("packed text '", name, "' cannot be read: ", text.ErrorText());
            return std::nullopt;
        }
        return std::move(text.Value());
    }
    return std::nullopt;
}

}  // namespace Engine
