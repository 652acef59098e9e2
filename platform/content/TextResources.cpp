/*
 * Finds and reads text resources by name. The lookups share one route: NameProblem checks the
 * name, TextFolder picks the folder, FindIn searches it, and ReadFile reads the match where the
 * text is wanted. They differ in what they report: Find gives no reason, Read returns one, and
 * Load logs it unless the file is simply missing. Nothing is cached here, so a repeated call
 * searches the folder again.
 */
#include "platform/content/TextResources.h"

#include <algorithm>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"
#include "platform/core/Utf8Text.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The message in NameProblem spells this number out, so the two have to change together.
constexpr std::size_t MaxNameLength = 64;

// Fixed ASCII ranges keep the answer independent of the locale and refuse the bytes of non-ASCII
// letters.
bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

/// The folder of the text resources, or why it is not known.
Result<fs::path> TextFolder() {
    // An active context without a content library falls through to the default folder as well.
    if (const EngineContext* context = EngineContext::Active()) {
        if (const ContentLibrary* library = context->Find<ContentLibrary>()) return library->Root() / TextResources::Folder;
    }
    Result<fs::path> found = AppPaths::DefaultContentFolder();
    if (!found) return Error{"packed texts cannot be found: " + found.ErrorText()};
    return found.Value() / TextResources::Folder;
}

// The first match in the order of ListFolder wins. A stem drops only the last extension, so
// "Names.old.txt" has the stem "Names.old", which no valid name can equal.
std::optional<fs::path> FindIn(const fs::path& folder, std::string_view name) {
    for (const fs::path& entry : Files::ListFolder(folder)) {
        if (entry.stem().string() != name || !entry.has_extension() || entry.extension() == ".json") continue;
        if (Files::IsFolder(entry)) continue;
        return entry;
    }
    return std::nullopt;
}

Result<std::string> ReadFile(const fs::path& file) {
    Result<std::string> text = Files::ReadText(file);
    if (!text) return text;
    if (!IsValidUtf8(text.Value())) return Error{file.string() + ": not UTF-8 text"};
    return text;
}

}  // namespace

std::string TextResources::NameProblem(std::string_view name) {
    // Needs its own test, because all_of is true for an empty range.
    if (name.empty()) return "a text resource needs a name";
    if (name.size() > MaxNameLength) return "a text resource name has at most 64 characters";
    if (!std::all_of(name.begin(), name.end(), NameCharacter)) {
        return "'" + std::string(name) + "' is no text resource name: letters, digits, '_' and '-' only";
    }
    return {};
}

std::optional<fs::path> TextResources::Find(std::string_view name) {
    if (!NameProblem(name).empty()) return std::nullopt;
    Result<fs::path> folder = TextFolder();
    if (!folder) return std::nullopt;
    return FindIn(folder.Value(), name);
}

Result<std::string> TextResources::Read(std::string_view name) {
    if (std::string problem = NameProblem(name); !problem.empty()) return Error{std::move(problem)};
    Result<fs::path> folder = TextFolder();
    if (!folder) return Error{folder.ErrorText()};
    const std::optional<fs::path> file = FindIn(folder.Value(), name);
    if (!file) {
        return Error{folder.Value().string() + ": no text resource '" + std::string(name) + "' (a file such as " +
                     std::string(name) + ".txt)"};
    }
    return ReadFile(*file);
}

// Goes through the steps of Read itself, because Read's error does not tell a missing file, which
// stays silent here, from the failures that are logged.
std::optional<std::string> TextResources::Load(std::string_view name) {
    if (std::string problem = NameProblem(name); !problem.empty()) {
        Log::Error("packed text refused: ", problem);
        return std::nullopt;
    }
    Result<fs::path> folder = TextFolder();
    if (!folder) {
        Log::Error(folder.ErrorText());
        return std::nullopt;
    }
    const std::optional<fs::path> file = FindIn(folder.Value(), name);
    if (!file) return std::nullopt;
    Result<std::string> text = ReadFile(*file);
    if (!text) {
        Log::Error("packed text '", name, "' cannot be read: ", text.ErrorText());
        return std::nullopt;
    }
    return std::move(text.Value());
}

}  // namespace Engine
