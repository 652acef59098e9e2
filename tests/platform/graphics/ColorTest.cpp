/*
 * Checks how a Color is read from JSON and how it is turned into bytes. Accepted forms are a
 * hexadecimal text and a list of three or four numbers, and alpha becomes 1 where it is not given.
 * Other forms must throw a ContentError whose text says what was expected. Both sets of cases go
 * through FieldCodec<Color>::Load with a new LoadContext.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/FieldContext.h"
#include "platform/graphics/Color.h"

using namespace Engine;

namespace {

struct ColorForm {
    std::string name;
    std::string json;
    Color expected;
};

// Failures name the case, not its bytes.
void PrintTo(const ColorForm& c, std::ostream* out) { *out << c.name; }

class ColorContent : public ::testing::TestWithParam<ColorForm> {};

TEST_P(ColorContent, ReadsEveryChannel) {
    LoadContext context;
    // No case expects 0.9 in any channel, so a channel that Load leaves untouched fails the test.
    // This matters most for alpha, which some forms do not mention.
    Color color{0.9f, 0.9f, 0.9f, 0.9f};
    FieldCodec<Color>::Load(color, Json::parse(GetParam().json), context);
    EXPECT_FLOAT_EQ(color.r, GetParam().expected.r);
    EXPECT_FLOAT_EQ(color.g, GetParam().expected.g);
    EXPECT_FLOAT_EQ(color.b, GetParam().expected.b);
    EXPECT_FLOAT_EQ(color.a, GetParam().expected.a);
}

// Each pair of hexadecimal digits is divided by 255: 80 is 128 and gives about 0.502, and 40 is 64
// and gives about 0.251.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColorContent,
    ::testing::Values(ColorForm{"HexIsOpaqueWithoutAlpha", R"("#FF8000")", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
                      ColorForm{"HexWithAlphaInLowerCase", R"("#0a80ff40")",
                                {10.0f / 255.0f, 128.0f / 255.0f, 1.0f, 64.0f / 255.0f}},
                      ColorForm{"ThreeNumbersAreOpaque", "[0.25, 0.5, 0.75]", {0.25f, 0.5f, 0.75f, 1.0f}},
                      ColorForm{"FourNumbers", "[0.1, 0.2, 0.3, 0.4]", {0.1f, 0.2f, 0.3f, 0.4f}}),
    [](const auto& info) { return info.param.name; });

struct BadColor {
    std::string name;
    std::string json;
    std::string message;
};

// Failures name the case, not its bytes.
void PrintTo(const BadColor& c, std::ostream* out) { *out << c.name; }

class ColorContentError : public ::testing::TestWithParam<BadColor> {};

TEST_P(ColorContentError, IsAContentErrorThatSaysWhatWasExpected) {
    LoadContext context;
    Color color;
    try {
        FieldCodec<Color>::Load(color, Json::parse(GetParam().json), context);
        // Reached only if Load did not throw. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// "FF80001" has seven characters, as many as "#RRGGBB", so its length alone cannot give it away.
// "#FF80G0" has the right length and the hash, and fails only at the digit G.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColorContentError,
    ::testing::Values(BadColor{"ShortHex", R"("#FFF")", "expected a colour \"#RRGGBB\""},
                      BadColor{"HexWithoutHash", R"("FF80001")", "expected a colour \"#RRGGBB\""},
                      BadColor{"NotAHexDigit", R"("#FF80G0")", "not a hexadecimal colour"},
                      BadColor{"TwoNumbers", "[1, 0]", "expected a colour [r, g, b, a]"},
                      BadColor{"FiveNumbers", "[1, 0, 0, 1, 1]", "expected a colour [r, g, b, a]"},
                      BadColor{"ANumber", "1", "expected a colour [r, g, b, a]"}),
    [](const auto& info) { return info.param.name; });

TEST(Color, BytesAreRoundedAndClampedToTheChannelRange) {
    // 0.5 times 255 is 127.5 and rounds up to 128, and 0.999 gives 254.745 and rounds to 255. The
    // values -0.5 and 1.5 lie outside the range and end at 0 and 255 instead of wrapping round.
    const Color32 bytes = Color{-0.5f, 0.5f, 1.5f, 0.999f}.ToColor32();
    EXPECT_EQ(bytes.r, 0);
    EXPECT_EQ(bytes.g, 128);
    EXPECT_EQ(bytes.b, 255);
    EXPECT_EQ(bytes.a, 255);
}

}  // namespace
