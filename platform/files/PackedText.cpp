/*
 * Maps a resource name to a text file and reads it whole. Load checks the name before it is joined
 * to a path, then asks Folder, then reads; nothing is cached, so each call reads the file again.
 */
#include "platform/files/PackedText.h"

#include <algorithm>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace Engine {

namespace {

constexpr std::size_t MaxNameLength = 64;

// Compares ranges instead of calling isalnum, whose answer depends on the locale.
bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string PackedText::NameProblem(std::string_view name) {
    if (name.empty()) return "a text resource needs a name";
    if (name.size() > MaxNameLength) return "a text resource name has at most 64 characters";
    if (!std::all_of(name.begin(), name.end(), NameCharacter)) {
        return "'" + std::string(name) + "' is no text resource name: letters, digits, '_' and '-' only";
    }
    return {};
}

std::filesystem::path PackedText::Folder() {
    if (const EngineContext* context = EngineContext::Active()) {
        // A folder provided by the context wins even when it is empty; Load then fails and does
        // not turn to the program's content.
        if (const auto* own = context->Find<PackedTextFolder>()) return own->folder;
    }
    Result<std::filesystem::path> content = AppPaths::DefaultContentFolder();
    if (!content) {
        Log::Error("PackedText: no folder of text resources: ", content.ErrorText());
        return {};
    }
    return content.Value() / "Data";
}

Result<std::string> PackedText::Load(std::string_view name) {
    if (std::string problem = NameProblem(name); !problem.empty()) return Error{std::move(problem)};
    const std::filesystem::path folder = Folder();
    // Without this check an empty folder would leave just "<name>.txt", which would be read from
    // the working directory.
    if (folder.empty()) return Error{"the text resource '" + std::string(name) + "' has no folder to come from"};
    Result<std::string> text = Files::ReadText(folder / (std::string(name) + ".txt"));
    if (!text) return Error{"the text resource '" + std::string(name) + "' cannot be read: " + text.ErrorText()};
    return text;
}

}  // namespace Engine
