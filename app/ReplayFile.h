#pragma once
// The file a recorded run is kept in, and reading it back. Everything is
// little-endian:
//   "SHREPLAY", u32 format version,
//   u64 seed, u64 content hash, f32 skill, i32 --stage (0: none), u8 --no-ads,
//   f32 fixed frame time (0: each frame gives its own), u16 u16 screen size,
//   u32 saved values, each: string key, u8 type (0 int, 1 text), i32 or string,
//   then one record per frame: u8 flags (1 its length f32, 2 a new screen size
//   u16 u16, 4 events: u16 count, each u8 kind (0 down, 1 move, 2 up, 3 key)
//   then f32 f32 for the pointer or u8 for the key),
//   and the end: u8 0x80, u32 frames, u64 the final state's hash.
// A string is a u32 length and its bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/input/Input.h"

namespace App {

constexpr std::uint32_t ReplayFormatVersion = 1;

/// One value of the saved data as the recorded run found it.
struct SavedValue {
    std::string key;
    std::optional<int> number;  // else the text
    std::string text;
    bool operator==(const SavedValue&) const = default;
};

struct ReplayHeader {
    std::uint32_t formatVersion = ReplayFormatVersion;
    std::uint64_t seed = 0;
    std::uint64_t contentHash = 0;
    float skill = 0.0f;
    std::optional<int> stage;
    bool noAds = false;
    /// Every frame lasts this long; 0: each frame's length is recorded.
    float fixedFrameTime = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<SavedValue> savedData;
    bool operator==(const ReplayHeader&) const = default;
};

struct ReplayFrame {
    float seconds = 0.0f;
    /// The screen's size from this frame on, when it changed.
    std::optional<std::pair<int, int>> screenSize;
    std::vector<Engine::InputEvent> events;
    bool operator==(const ReplayFrame&) const = default;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::uint64_t finalStateHash = 0;
};

/// Reads a whole recording. Fails with one line naming the file: for another
/// format version, both versions; for a file that is cut short or is no
/// recording, the byte offset where reading failed.
Engine::Result<Replay> ReadReplay(const std::filesystem::path& file);

}  // namespace App
