/*
 * Parses a recording, loaded whole into memory, into a Replay. ReadReplay checks the name and the
 * format version, then passes one Reader through the header and the frame records, so the Reader's
 * offset is the shared position. The parsing functions return no errors: the Reader keeps the
 * first failure, the loops stop on it, and ReadReplay turns it into the message at the end. The
 * order of reads has to match the order of writes in ReplayWriter.cpp.
 */
#include "app/ReplayFile.h"

#include <cstring>
#include <string_view>

#include "platform/files/Files.h"

namespace App {

using namespace Engine;

namespace {

constexpr std::string_view Magic = "SHREPLAY";
// The first three are bits that combine: 5 is a frame with a length and events. EndRecord is
// compared as a whole byte and uses a bit no frame flag has, so a record's first byte tells a
// frame from the end.
constexpr std::uint8_t HasLength = 1, HasScreen = 2, HasEvents = 4, EndRecord = 0x80;

/// Reads the file's bytes in order; the first failure is kept with its offset
/// and every read after it gives zeros.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes(bytes) {}

    // The lowest byte comes first: bytes 34 12 (hex) give 0x1234. On failure the offset stays
    // where it was.
    std::uint64_t Unsigned(int size, const char* what) {
        if (!Need(static_cast<std::size_t>(size), what)) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
        offset += static_cast<std::size_t>(size);
        return value;
    }
    std::uint8_t U8(const char* what) { return static_cast<std::uint8_t>(Unsigned(1, what)); }
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Unsigned(2, what)); }
    std::uint32_t U32(const char* what) { return static_cast<std::uint32_t>(Unsigned(4, what)); }
    std::uint64_t U64(const char* what) { return Unsigned(8, what); }
    float F32(const char* what) {
        const std::uint32_t bits = U32(what);
        float value = 0.0f;
        // Copies the bit pattern, since reading the integer through a float pointer would be
        // undefined behaviour.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Text(const char* what) {
        const std::uint32_t size = U32(what);
        // Checks the length against the bytes left before the string is made, so a damaged length
        // of some billions fails here and allocates nothing.
        if (!Need(size, what)) return {};
        std::string text(reinterpret_cast<const char*>(bytes.data() + offset), size);
        offset += size;
        return text;
    }
    /// Fails at `at` (the offset of what was read last, by default) because of `why`.
    void Fail(const std::string& why, std::optional<std::size_t> at = std::nullopt) {
        // The failure text doubles as the failed flag, so `why` must not be empty.
        if (!failure.empty()) return;
        failure = why;
        failedAt = at.value_or(offset);
    }

    std::size_t Offset() const { return offset; }
    bool AtEnd() const { return offset == bytes.size(); }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    std::size_t FailedAt() const { return failedAt; }

private:
    bool Need(std::size_t size, const char* what) {
        if (Failed()) return false;
        // `offset` never passes the end, so the subtraction cannot wrap, whereas offset + size
        // might. With 10 bytes and offset 8, a read of 4 finds 2 left and fails.
        if (bytes.size() - offset < size) {
            Fail(std::string("the file is cut short in ") + what);
            return false;
        }
        return true;
    }

    const std::vector<std::uint8_t>& bytes;
    std::size_t offset = 0;
    std::string failure;
    std::size_t failedAt = 0;
};

void ReadHeader(Reader& in, ReplayHeader& header) {
    header.seed = in.U64("the seed");
    header.contentHash = in.U64("the content hash");
    header.skill = in.F32("the skill");
    // 0 stands for a run without --stage and leaves the optional empty.
    if (const auto stage = static_cast<std::int32_t>(in.U32("the stage")); stage != 0) header.stage = stage;
    header.noAds = in.U8("the ad setting") != 0;
    header.fixedFrameTime = in.F32("the frame time");
    header.screenWidth = in.U16("the screen size");
    header.screenHeight = in.U16("the screen size");
    const std::uint32_t values = in.U32("the saved data");
    // The count comes from the file and may be damaged; stopping at the first failure keeps a huge
    // count from filling the vector with empty values.
    for (std::uint32_t i = 0; i < values && !in.Failed(); ++i) {
        SavedValue value;
        value.key = in.Text("a saved key");
        // Remembered before the read, so the error names the type byte itself and not the byte
        // after it.
        const std::size_t typeAt = in.Offset();
        const std::uint8_t type = in.U8("a saved value");
        if (type == 0) {
            value.number = static_cast<std::int32_t>(in.U32("a saved value"));
        } else if (type == 1) {
            value.text = in.Text("a saved value");
        } else {
            in.Fail("a saved value of unknown type " + std::to_string(type), typeAt);
        }
        header.savedData.push_back(std::move(value));
    }
}

void ReadEvents(Reader& in, ReplayFrame& frame) {
    const std::uint16_t count = in.U16("a frame's events");
    for (std::uint16_t i = 0; i < count && !in.Failed(); ++i) {
        const std::size_t kindAt = in.Offset();
        const std::uint8_t kind = in.U8("an event");
        InputEvent event{InputEvent::Kind::Key, Vec2(0.0f), Key::Count};
        // The file's 0 to 2 are cast straight to Kind, so the order of its enumerators is part of
        // the file format.
        if (kind <= 2) {
            event.kind = static_cast<InputEvent::Kind>(kind);
            event.position.x = in.F32("an event");
            event.position.y = in.F32("an event");
        } else if (kind == 3) {
            const std::size_t keyAt = in.Offset();
            const std::uint8_t key = in.U8("an event");
            // Key::Count is one past the last key. The cast below still runs after a failure, but
            // the event goes no further, because ReadReplay drops the whole replay.
            if (key >= static_cast<std::uint8_t>(Key::Count)) in.Fail("an unknown key " + std::to_string(key), keyAt);
            event.key = static_cast<Key>(key);
        } else {
            in.Fail("an event of unknown kind " + std::to_string(kind), kindAt);
        }
        frame.events.push_back(event);
    }
}

void ReadFrames(Reader& in, Replay& replay) {
    // Leaves by the end record or by a failure. A file that stops neatly between two frames
    // therefore still fails, at the read of the next flags byte.
    while (!in.Failed()) {
        const std::size_t recordAt = in.Offset();
        const std::uint8_t flags = in.U8("the frames (the end of the recording is missing)");
        if (in.Failed()) return;
        if (flags == EndRecord) {
            const std::size_t countAt = in.Offset();
            const std::uint32_t frames = in.U32("the end of the recording");
            replay.finalStateHash = in.U64("the end of the recording");
            // Catches frames lost or added in the middle: an end that names 600 frames after 598
            // were read is refused.
            if (!in.Failed() && frames != replay.frames.size()) {
                in.Fail("the end names " + std::to_string(frames) + " frames, the file holds " + std::to_string(replay.frames.size()),
                        countAt);
            }
            if (!in.Failed() && !in.AtEnd()) in.Fail("bytes follow the end of the recording");
            return;
        }
        // Unknown bits mean data of unknown length, after which the next record could not be
        // found. Flags 0x09 leave 0x08 after the mask and are refused.
        if ((flags & ~(HasLength | HasScreen | HasEvents)) != 0) {
            in.Fail("a frame record with unknown flags " + std::to_string(flags), recordAt);
            return;
        }
        ReplayFrame frame;
        if (flags & HasLength) {
            frame.seconds = in.F32("a frame's length");
        } else if (replay.header.fixedFrameTime > 0.0f) {
            frame.seconds = replay.header.fixedFrameTime;
        } else {
            in.Fail("a frame without its length", recordAt);
        }
        if (flags & HasScreen) {
            const int width = in.U16("a screen size");
            frame.screenSize = std::pair{width, static_cast<int>(in.U16("a screen size"))};
        }
        if (flags & HasEvents) ReadEvents(in, frame);
        replay.frames.push_back(std::move(frame));
    }
}

}  // namespace

Result<Replay> ReadReplay(const std::filesystem::path& file) {
    const std::string named = "cannot replay '" + file.string() + "': ";
    auto bytes = Files::ReadBytes(file);
    if (!bytes) return Error{named + bytes.ErrorText()};
    const std::vector<std::uint8_t>& data = bytes.Value();
    if (data.size() < Magic.size() || std::memcmp(data.data(), Magic.data(), Magic.size()) != 0) {
        return Error{named + "it is not a sinkhole recording (no \"SHREPLAY\" at byte 0)"};
    }
    Reader in(data);
    // Steps over the eight bytes just compared, so that offsets in error messages count from the
    // start of the file.
    for (std::size_t i = 0; i < Magic.size(); ++i) in.U8("the name");
    Replay replay;
    replay.header.formatVersion = in.U32("the format version");
    // A version that is cut short reads as 0; the Failed() check keeps that from being reported as
    // a wrong version and leaves it to the message below.
    if (!in.Failed() && replay.header.formatVersion != ReplayFormatVersion) {
        return Error{named + "it is of format version " + std::to_string(replay.header.formatVersion) + ", this sinkhole reads version " +
                     std::to_string(ReplayFormatVersion)};
    }
    ReadHeader(in, replay.header);
    ReadFrames(in, replay);
    if (in.Failed()) return Error{named + in.Failure() + " at byte " + std::to_string(in.FailedAt())};
    return replay;
}

}  // namespace App
