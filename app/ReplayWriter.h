#pragma once
// Writes a recording (see ReplayFile.h) as the run goes: the header when it
// starts, a record per frame, and the end with the final state's hash.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ReplayFile.h"
#include "platform/core/Result.h"

namespace App {

class ReplayWriter {
public:
    /// Creates (or replaces) `file` and writes the header; fails naming the file.
    static Engine::Result<std::unique_ptr<ReplayWriter>> Create(const std::filesystem::path& file, const ReplayHeader& header);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    /// Adds a frame; its length is kept unless the header fixes every frame's.
    void AddFrame(const ReplayFrame& frame);
    /// Writes the end and closes the file; fails, naming the file, when any write failed.
    Engine::Result<void> Finish(std::uint64_t finalStateHash);

private:
    ReplayWriter(std::filesystem::path file, std::FILE* stream, float fixedFrameTime);
    void Put(const std::string& bytes);

    std::filesystem::path file;
    std::FILE* stream;
    float fixedFrameTime;
    std::uint32_t frames = 0;
};

}  // namespace App
