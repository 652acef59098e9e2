// A recording written by ReplayWriter reads back as it was written; a file of
// another format version, cut short or not a recording is refused in one line
// that says where.

#include "app/ReplayFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/ReplayWriter.h"

namespace App {
namespace {

using Engine::InputEvent;
using Engine::Key;
using Engine::Vec2;

// The tests share one path. Write puts a sound recording there through ReplayWriter, Bytes and
// SetBytes let a test damage it on disk, and Refusal or ReadReplay reads back whatever the file
// then holds.
class ReplayFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests of one process reuse the path in turn, which works because TearDown
        // removes the folder with all it holds.
        folder = std::filesystem::temp_directory_path() / ("sinkhole-replay-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "run.rec";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static ReplayHeader Header(float fixedFrameTime) {
        ReplayHeader header;
        // Every byte of the two 64-bit values differs from its neighbours, so a wrong byte order
        // or a value cut to 32 bits shows when the headers are compared.
        header.seed = 0xFEDCBA9876543210ull;
        header.contentHash = 0x0123456789ABCDEFull;
        header.skill = 0.25f;
        header.stage = 7;
        header.noAds = true;
        header.fixedFrameTime = fixedFrameTime;
        header.screenWidth = 720;
        header.screenHeight = 1280;
        // Covers a negative number and a text with a two-byte UTF-8 character, which has to come
        // back byte for byte.
        header.savedData = {{"coins", -42, ""}, {"name", std::nullopt, "Ana \xC3\xB1"}, {"empty", std::nullopt, ""}};
        return header;
    }
    // The three frames differ in what they carry: nothing beyond the length, then the optional
    // pair with one event, then several events without the pair. Pointer events hold Key::Count in
    // the key field; only the Key event names a real key.
    static std::vector<ReplayFrame> Frames(float seconds) {
        return {
            {seconds, std::nullopt, {}},
            {seconds, std::pair{405, 720}, {{InputEvent::Kind::Down, Vec2(10.5f, 20.25f), Key::Count}}},
            {seconds, std::nullopt,
             {{InputEvent::Kind::Move, Vec2(11.0f, -3.0f), Key::Count},
              {InputEvent::Kind::Up, Vec2(12.0f, 0.0f), Key::Count},
              {InputEvent::Kind::Key, Vec2(0.0f), Key::F11}}},
        };
    }
    // An ASSERT in here returns from this helper only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. Finish comes after the last AddFrame, and
    // its result is checked because the tests rely on a complete file.
    void Write(const ReplayHeader& header, const std::vector<ReplayFrame>& frames, std::uint64_t hash) {
        auto writer = ReplayWriter::Create(file, header);
        ASSERT_TRUE(writer) << writer.ErrorText();
        for (const ReplayFrame& frame : frames) writer.Value()->AddFrame(frame);
        const Engine::Result<void> finished = writer.Value()->Finish(hash);
        ASSERT_TRUE(finished) << finished.ErrorText();
    }
    // Binary mode matters: the tests count offsets in these bytes, and a translation of line ends
    // would shift them.
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // test reads them. Truncating drops the former content, which would otherwise remain behind a
    // shorter one.
    void SetBytes(const std::string& bytes) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }
    // Gives "read" for a file that is accepted, so a test that expects a refusal fails with a
    // plain comparison instead of asking a successful result for its error.
    std::string Refusal() const {
        const Engine::Result<Replay> read = ReadReplay(file);
        return read ? std::string("read") : read.ErrorText();
    }

    std::filesystem::path folder, file;
};

TEST_F(ReplayFileTest, ReadsBackWhatWasWrittenWithFixedAndRecordedFrameTimes) {
    // A header with a fixed frame time of 0 stands for lengths recorded frame by frame. The second
    // pass writes to the same path, so it also needs Create to replace the first recording.
    for (const float fixed : {1.0f / 60.0f, 0.0f}) {
        SCOPED_TRACE(fixed);
        // Recorded lengths vary from frame to frame; a fixed one is every frame's.
        std::vector<ReplayFrame> frames = Frames(fixed);
        if (fixed == 0.0f) {
            // Gives 0.01, 0.02 and 0.03 s, three different lengths, so one length applied to all
            // the frames would be noticed.
            for (std::size_t i = 0; i < frames.size(); ++i) frames[i].seconds = 0.01f * static_cast<float>(i + 1);
        }
        ASSERT_NO_FATAL_FAILURE(Write(Header(fixed), frames, 0xA5A5A5A5DEADBEEFull));
        const Engine::Result<Replay> read = ReadReplay(file);
        ASSERT_TRUE(read) << read.ErrorText();
        EXPECT_EQ(read.Value().header, Header(fixed));
        EXPECT_EQ(read.Value().frames, frames);
        EXPECT_EQ(read.Value().finalStateHash, 0xA5A5A5A5DEADBEEFull);
    }
}

TEST_F(ReplayFileTest, AnotherFormatVersionIsRefusedNamingBoth) {
    ASSERT_NO_FATAL_FAILURE(Write(Header(0.0f), Frames(0.0f), 1));
    std::string bytes = Bytes();
    // Changing this single byte has to turn version 1 into exactly 9, so it must be the lowest
    // byte of the number; in a higher one the message would name a far larger version.
    bytes[8] = 9;  // the version follows the 8-byte name
    SetBytes(bytes);
    EXPECT_EQ(Refusal(), "cannot replay '" + file.string() + "': it is of format version 9, this sinkhole reads version 1");
}

TEST_F(ReplayFileTest, AFileCutShortAnywhereIsRefusedWithTheOffset) {
    ASSERT_NO_FATAL_FAILURE(Write(Header(1.0f / 60.0f), Frames(1.0f / 60.0f), 1));
    const std::string whole = Bytes();
    const std::regex cutShort("cannot replay '.*': the file is cut short in .* at byte ([0-9]+)");
    // Starts at 8 because a file without the whole name is refused as no recording, with another
    // message. Stops one byte short of the whole file, which would be read.
    for (std::size_t size = 8; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        SetBytes(whole.substr(0, size));
        // Kept in a variable because the match holds iterators into this string and is used after
        // the call.
        const std::string refusal = Refusal();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(refusal, match, cutShort)) << refusal;
        // The offset may be where the cut item begins rather than where the bytes run out, so it
        // can be less than the size, but it must not lie past the end of the file.
        EXPECT_LE(std::stoul(match[1]), size);
    }
}

// One damaged file and the refusal expected for it; the name becomes the last part of the test's
// name.
struct GarbageCase {
    std::string name;
    std::string bytes;  // after a whole recording's bytes, or the whole file when `whole`
    bool whole;
    std::string refusal;  // after "cannot replay 'FILE': "
    /// Bytes after the start of the frames the refusal names, " at byte N"; -1: none.
    int offset;
};

class ReplayGarbage : public ReplayFileTest, public ::testing::WithParamInterface<GarbageCase> {};

// Writes a recording without frames and replaces its end record with the case's bytes, so the
// reader gets through a sound header and meets the garbage where it expects the first record.
TEST_P(ReplayGarbage, IsRefusedWithTheOffset) {
    ASSERT_NO_FATAL_FAILURE(Write(Header(1.0f / 60.0f), {}, 1));
    const std::string recording = Bytes();
    // Where the frames begin: the end record (1 + 4 + 8 bytes) closes the file.
    const std::size_t frames = recording.size() - 13;
    SetBytes(GetParam().whole ? GetParam().bytes : recording.substr(0, frames) + GetParam().bytes);
    std::string expected = GetParam().refusal;
    // The header's length is not written into the cases, so their offsets count from the first
    // frame record. With a recording of 100 bytes the frames would begin at 87, and offset 3 would
    // be expected as byte 90.
    if (GetParam().offset >= 0) expected += " at byte " + std::to_string(frames + static_cast<std::size_t>(GetParam().offset));
    EXPECT_EQ(Refusal(), "cannot replay '" + file.string() + "': " + expected);
}

// Byte strings with zeros in them need their length given, since the constructor would otherwise
// stop at the first zero. In UnknownEventKind the flags take byte 0 and the event count bytes 1
// and 2, so the bad kind 7 sits at offset 3. In EndWithTheWrongCount the count 5 follows the
// record's first byte, hence offset 1. In BytesAfterTheEnd the end record fills 13 bytes, so the
// first extra one is at 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayGarbage,
    ::testing::Values(GarbageCase{"Text", "hello, this is no recording", true,
                                  "it is not a sinkhole recording (no \"SHREPLAY\" at byte 0)", -1},
                      GarbageCase{"Empty", "", true, "it is not a sinkhole recording (no \"SHREPLAY\" at byte 0)", -1},
                      GarbageCase{"UnknownFrameFlags", std::string("\x40", 1), false,
                                  "a frame record with unknown flags 64", 0},
                      GarbageCase{"UnknownEventKind", std::string("\x04\x01\x00\x07", 4), false,
                                  "an event of unknown kind 7", 3},
                      GarbageCase{"EndWithTheWrongCount", std::string("\x80\x05\0\0\0\0\0\0\0\0\0\0\0", 13), false,
                                  "the end names 5 frames, the file holds 0", 1},
                      GarbageCase{"BytesAfterTheEnd", std::string("\x80\0\0\0\0\0\0\0\0\0\0\0\0zz", 15), false,
                                  "bytes follow the end of the recording", 13}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace App
