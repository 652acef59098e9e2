/*
 * Each test opens a C stream, writes to it and leaves it open for CloseStream, then checks the
 * returned Result. The failing cases need Linux's /dev/full, which opens normally but refuses
 * written data for lack of space.
 */
#include "app/CloseStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/platform/files/TempFolder.h"

namespace App {
namespace {

TEST(CloseStream, AFileThatTookEverythingIsSuccess) {
    Engine::TempFolder folder;
    const std::string path = (folder / "out.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ASSERT_GT(std::fputs("all of it\n", file), 0);
    const Engine::Result<void> closed = CloseStream(file, "the output");
    EXPECT_TRUE(closed.Ok()) << closed.ErrorText();
}

// A full device: buffered, the failure shows only at the close; unbuffered, the
// write itself fails and the close has nothing left to flush.
TEST(CloseStream, AFullDeviceFailsWhetherTheWriteOrTheCloseSawIt) {
    struct Case {
        const char* name;
        int buffering;
        const char* expected;
    };
    for (const Case& c : {Case{"buffered", _IOFBF, "cannot write the picture: No space left on device"},
                          Case{"unbuffered", _IONBF, "cannot write the picture: a write to it failed"}}) {
        SCOPED_TRACE(c.name);
        std::FILE* file = std::fopen("/dev/full", "w");
        ASSERT_NE(file, nullptr);
        // The C standard wants setvbuf called before any other operation on the stream.
        ASSERT_EQ(std::setvbuf(file, nullptr, c.buffering, BUFSIZ), 0);
        // The result is not checked because it differs: the buffered write succeeds, as five bytes
        // fit in the buffer.
        std::fputs("lost\n", file);
        const Engine::Result<void> closed = CloseStream(file, "the picture");
        ASSERT_FALSE(closed.Ok());
        EXPECT_EQ(closed.ErrorText(), c.expected);
    }
}

}  // namespace
}  // namespace App
