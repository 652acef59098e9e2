/*
 * Writes a recording while the run goes on. Create opens the file and puts the header, AddFrame
 * appends one record per call and counts it, and Finish adds the end record with that count and
 * closes the file. ReadReplay refuses a file without an end record, so a recording can be played
 * back after Finish, not before.
 */
#include "app/ReplayWriter.h"

#include <cerrno>
#include <cstring>

#include "platform/files/CloseStream.h"

namespace App {

using namespace Engine;

namespace {

// ReplayFile.cpp has its own copy of these values; the two must stay equal.
constexpr std::uint8_t HasLength = 1, HasScreen = 2, HasEvents = 4, EndRecord = 0x80;

/// Appends little-endian values to a string of bytes.
struct Bytes {
    std::string out;
    void Unsigned(std::uint64_t value, int size) {
        // Lowest byte first: 0x1234 with size 2 is written as 34 12.
        for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    void U8(std::uint8_t value) { Unsigned(value, 1); }
    // Keeps the low 16 bits, so the value has to lie in 0 to 65535.
    void U16(int value) { Unsigned(static_cast<std::uint16_t>(value), 2); }
    void U32(std::uint32_t value) { Unsigned(value, 4); }
    void U64(std::uint64_t value) { Unsigned(value, 8); }
    void F32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }
    void Text(const std::string& text) {
        U32(static_cast<std::uint32_t>(text.size()));
        out += text;
    }
};

std::string HeaderBytes(const ReplayHeader& header) {
    Bytes b;
    b.out = "SHREPLAY";
    b.U32(header.formatVersion);
    b.U64(header.seed);
    b.U64(header.contentHash);
    b.F32(header.skill);
    b.U32(static_cast<std::uint32_t>(header.stage.value_or(0)));
    b.U8(header.noAds ? 1 : 0);
    b.F32(header.fixedFrameTime);
    b.U16(header.screenWidth);
    b.U16(header.screenHeight);
    b.U32(static_cast<std::uint32_t>(header.savedData.size()));
    for (const SavedValue& value : header.savedData) {
        b.Text(value.key);
        if (value.number) {
            b.U8(0);
            // A negative number goes through as its bit pattern, -1 as FFFFFFFF, and the reader
            // casts it back.
            b.U32(static_cast<std::uint32_t>(*value.number));
        } else {
            b.U8(1);
            b.Text(value.text);
        }
    }
    return b.out;
}

}  // namespace

Result<std::unique_ptr<ReplayWriter>> ReplayWriter::Create(const std::filesystem::path& file, const ReplayHeader& header) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return Error{"cannot write the recording '" + file.string() + "': " + std::strerror(errno)};
    std::unique_ptr<ReplayWriter> writer(new ReplayWriter(file, stream, header.fixedFrameTime));
    writer->Put(HeaderBytes(header));
    return writer;
}

ReplayWriter::ReplayWriter(std::filesystem::path file, std::FILE* stream, float fixedFrameTime)
    : file(std::move(file)), stream(stream), fixedFrameTime(fixedFrameTime) {}

ReplayWriter::~ReplayWriter() {
    // Closes a recording that was never finished; after Finish the stream is null.
    if (stream) std::fclose(stream);
}

void ReplayWriter::Put(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stream); }

void ReplayWriter::AddFrame(const ReplayFrame& frame) {
    Bytes b;
    // ReadFrames takes the header's fixed time when it is above 0, so the length may be left out
    // in just that case.
    const bool length = fixedFrameTime <= 0.0f;
    b.U8(static_cast<std::uint8_t>((length ? HasLength : 0) | (frame.screenSize ? HasScreen : 0) |
                                   (frame.events.empty() ? 0 : HasEvents)));
    if (length) b.F32(frame.seconds);
    if (frame.screenSize) {
        b.U16(frame.screenSize->first);
        b.U16(frame.screenSize->second);
    }
    // A frame without events has no count either. With a fixed frame time and an unchanged screen,
    // an idle frame is a single 0 byte and a frame with one key event takes 5: flags, two for the
    // count, kind and key.
    if (!frame.events.empty()) {
        b.U16(static_cast<int>(frame.events.size()));
        for (const InputEvent& event : frame.events) {
            b.U8(static_cast<std::uint8_t>(event.kind));
            if (event.kind == InputEvent::Kind::Key) {
                b.U8(static_cast<std::uint8_t>(event.key));
            } else {
                b.F32(event.position.x);
                b.F32(event.position.y);
            }
        }
    }
    Put(b.out);
    ++frames;
}

Result<void> ReplayWriter::Finish(std::uint64_t finalStateHash) {
    Bytes b;
    b.U8(EndRecord);
    b.U32(frames);
    b.U64(finalStateHash);
    Put(b.out);
    std::FILE* closing = stream;
    // Cleared before CloseStream gets the stream, so the destructor does not close it a second
    // time. No frame may be added from here on.
    stream = nullptr;
    return CloseStream(closing, "the recording '" + file.string() + "'");
}

}  // namespace App
