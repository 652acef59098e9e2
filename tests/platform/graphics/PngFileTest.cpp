#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/PngFile.h"
#include "platform/graphics/Texture.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;

namespace {

// A 3 x 2 picture, top row first, every channel of every pixel different and
// no alpha fully opaque, so a flipped row, a swapped channel or a dropped alpha shows.
const std::vector<std::uint8_t> Picture = {
    10, 20, 30, 40,    50, 60, 70, 80,    90, 100, 110, 120,  // top row
    130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 5,  // bottom row
};

}  // namespace

TEST(PngFile, ReadsBackAsTheSamePixelsWithTheTopRowOnTop) {
    TempFolder folder;
    const Result<void> written = WritePng(folder / "shot.png", 3, 2, Picture);
    ASSERT_TRUE(written.Ok()) << written.ErrorText();

    const auto loaded = Texture::LoadFile(folder / "shot.png");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorText();
    const Texture& texture = *loaded.Value();
    ASSERT_EQ(texture.Width(), 3);
    ASSERT_EQ(texture.Height(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) {
            const auto first = Picture.begin() + (row * 3 + x) * 4;
            // Texture rows count from the bottom: the file's top row is texture row 1.
            EXPECT_EQ(std::vector<std::uint8_t>(texture.Pixel(x, 1 - row).begin(), texture.Pixel(x, 1 - row).end()),
                      std::vector<std::uint8_t>(first, first + 4))
                << "pixel " << x << " of row " << row << " from the top";
        }
    }
}

struct RefusedWrite {
    std::string name;
    int width;
    int height;
    std::size_t bytes;
    std::string folder;  // below the test's folder
    std::string message;
};

// Failures name the case, not its bytes.
void PrintTo(const RefusedWrite& c, std::ostream* out) { *out << c.name; }

class PngFileRefuses : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(PngFileRefuses, WithAnErrorNamingTheFileAndWritesNothing) {
    const RefusedWrite& c = GetParam();
    TempFolder folder;
    const std::filesystem::path file = folder / c.folder / "shot.png";
    const std::vector<std::uint8_t> pixels(c.bytes, 7);

    const Result<void> written = WritePng(file, c.width, c.height, pixels);

    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.ErrorText().find("'" + file.string() + "'"), std::string::npos) << written.ErrorText();
    EXPECT_NE(written.ErrorText().find(c.message), std::string::npos) << written.ErrorText();
    EXPECT_FALSE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngFileRefuses,
    ::testing::Values(RefusedWrite{"OneByteShort", 3, 2, 23, ".", "23 bytes are not a 3 x 2 RGBA picture"},
                      RefusedWrite{"OneByteOver", 3, 2, 25, ".", "25 bytes are not a 3 x 2 RGBA picture"},
                      RefusedWrite{"NoWidth", 0, 2, 0, ".", "0 bytes are not a 0 x 2 RGBA picture"},
                      RefusedWrite{"NegativeHeight", 3, -2, 0, ".", "0 bytes are not a 3 x -2 RGBA picture"},
                      RefusedWrite{"MissingFolder", 3, 2, 24, "none", "No such file or directory"}),
    [](const auto& info) { return info.param.name; });
