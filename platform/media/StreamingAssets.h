#pragma once
// The folder of files shipped beside the program for streaming (the sounds):
// share/sinkhole next to the program's folder, both in the build tree (the
// build renders into <build>/share/sinkhole) and in an installed copy
// (<prefix>/bin and <prefix>/share/sinkhole). An engine context may name
// another folder (tests, tools) by providing a StreamingAssetsFolder.

#include <filesystem>

namespace Engine {

/// A context's own streaming-assets folder, provided as its service.
struct StreamingAssetsFolder {
    std::filesystem::path folder;
};

class StreamingAssets {
public:
    /// executableFolder/../share/sinkhole.
    static std::filesystem::path FolderFor(const std::filesystem::path& executableFolder);
    /// The active context's StreamingAssetsFolder if it has one, else
    /// FolderFor(the folder of this process's executable); in the browser, the
/// page's /sinkhole.
    static std::filesystem::path Folder();
};

}  // namespace Engine
