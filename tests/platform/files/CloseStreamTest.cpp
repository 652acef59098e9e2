/*
 * Checks that CloseStream tells whether everything written to a stdio stream reached its file. The
 * tests write with fputs and hand the stream over, first for an ordinary file and then for
 * /dev/full, a Linux device on which writes fail for lack of space. The second argument describes
 * the output and becomes part of the error text.
 */
#include "platform/files/CloseStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

TEST(CloseStream, AFileThatTookEverythingIsSuccess) {
    TempFolder folder;
    const std::string path = (folder / "out.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ASSERT_GT(std::fputs("all of it\n", file), 0);
    const Result<void> closed = CloseStream(file, "the output");
    EXPECT_TRUE(closed.Ok()) << closed.ErrorText();
}

// A full device: buffered, the failure shows only at the close; unbuffered, the
// write itself fails and the close has nothing left to flush.
struct BufferingCase {
    const char* name;
    int buffering;
    const char* expected;
};

class CloseStreamFull : public ::testing::TestWithParam<BufferingCase> {};

TEST_P(CloseStreamFull, AFullDeviceFailsWhetherTheWriteOrTheCloseSawIt) {
    std::FILE* file = std::fopen("/dev/full", "w");
    ASSERT_NE(file, nullptr);
    // setvbuf must come after the opening and before any other operation on the stream.
    ASSERT_EQ(std::setvbuf(file, nullptr, GetParam().buffering, BUFSIZ), 0);
    // The result is not checked, because it depends on the case: the five bytes fit in a full
    // buffer and the call succeeds, while without a buffer the call fails.
    std::fputs("lost\n", file);
    const Result<void> closed = CloseStream(file, "the picture");
    ASSERT_FALSE(closed.Ok());
    EXPECT_EQ(closed.ErrorText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Buffering, CloseStreamFull,
                         ::testing::Values(BufferingCase{"Buffered", _IOFBF, "cannot write the picture: No space left on device"},
                                           BufferingCase{"Unbuffered", _IONBF, "cannot write the picture: a write to it failed"}),
                         Testing::CaseName());

}  // namespace
}  // namespace Engine
