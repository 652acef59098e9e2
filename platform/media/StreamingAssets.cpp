/*
 * Finds the folder of streamed files. A folder provided by the active context wins on every
 * platform; after that the browser build uses a fixed path, and other builds work from the
 * executable's own location.
 */
#include "platform/media/StreamingAssets.h"

#include <system_error>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace Engine {

// The path is resolved as text, without touching the disk: /opt/game/bin becomes
// /opt/game/share/sinkhole.
std::filesystem::path StreamingAssets::FolderFor(const std::filesystem::path& executableFolder) {
    return (executableFolder / ".." / "share" / "sinkhole").lexically_normal();
}

std::filesystem::path StreamingAssets::Folder() {
    if (const EngineContext* context = EngineContext::Active())
        if (const auto* own = context->Find<StreamingAssetsFolder>()) return own->folder;
#ifdef __EMSCRIPTEN__
    // The page packs them into its file system there, beside the content.
    return "/sinkhole";
#else
    // With an error code, a failed read is reported here and falls back to the working directory
    // instead of throwing.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Error("The program's own path did not read (", error.message(), "); streaming assets are looked for in ",
                   std::filesystem::current_path(error).string());
        return FolderFor(std::filesystem::current_path(error));
    }
    return FolderFor(executable.parent_path());
#endif
}

}  // namespace Engine
