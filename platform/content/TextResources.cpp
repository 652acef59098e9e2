#include "platform/content/TextResources.h"

#include <filesystem>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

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

std::optional<std::string> TextResources::Load(std::string_view name) {
    const std::optional<fs::path> root = ContentRoot();
    if (!root) return std::nullopt;
    const fs::path wanted = *root / fs::path(std::string(name));
    for (const fs::path& entry : Files::ListFolder(wanted.parent_path())) {
        if (entry.stem() != wanted.filename() || !entry.has_extension() || entry.extension() == ".json") continue;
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
