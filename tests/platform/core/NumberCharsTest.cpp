// The printf/strtof path for numbers as text gives what std::to_chars and
// std::from_chars give, so the browser build shows and reads numbers as the
// desktop does.

#include "platform/core/NumberChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Without a precision argument, std::to_chars writes the shortest text that reads back as the same
// value of type N.
template <typename N>
std::string ToChars(N value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars adds no terminating zero, so the end pointer has to mark the length.
    return std::string(buffer, written.ptr);
}

// Covers both zeros, a subnormal double and sizes around the switch between plain and exponent
// notation. The shorter form wins there: 100000 becomes "1e+05", while 1234567 stays in plain
// digits.
const std::vector<double> Samples = {0.0,     -0.0,   0.5,       1.0,   -2.5,  0.1,     100.0,   100000.0, 1234567.0, 1e15,
                                     1e16,    1e17,   1e20,      1e21,  1e-4,  1e-5,    1e-7,    3.14159,  0.3,       2.0 / 3.0,
                                     123.456, 1e300, 4.9e-324,  1e-45, 65536, 0.015625, 299792458, -1e-10,  1.5e22,    7e-6};

TEST(NumberChars, RoundTripTextIsToCharsText) {
    for (double sample : Samples) {
        EXPECT_EQ(Engine::RoundTripText(sample), ToChars(sample)) << "double " << ToChars(sample);
        // A float needs its own shortest digits: 2.0 / 3.0 gives 0.6666666666666666 as a double
        // but 0.6666667 as a float, so widening before printing would show too many.
        const float single = static_cast<float>(sample);
        EXPECT_EQ(Engine::RoundTripText(single), ToChars(single)) << "float " << ToChars(single);
    }
    EXPECT_EQ(Engine::RoundTripText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Engine::RoundTripText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(Engine::RoundTripText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// Any bit pattern: the digits, the notation and the exponent all have to agree.
TEST(NumberChars, RoundTripTextIsToCharsTextForAnyFloat) {
    // The fixed seed makes a failing bit pattern come up again on the next run.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Random bits also form infinities and NaNs, whose texts the test above checks by name.
        if (!std::isfinite(single)) continue;
        ASSERT_EQ(Engine::RoundTripText(single), ToChars(single));
        const double wide = std::bit_cast<double>((static_cast<std::uint64_t>(random()) << 32) | random());
        if (!std::isfinite(wide)) continue;
        ASSERT_EQ(Engine::RoundTripText(wide), ToChars(wide));
    }
}

struct ReadCase {
    const char* text;
    bool read;
};

TEST(NumberChars, ReadFloatByStrtofTakesWhatFromCharsTakes) {
    // strtof alone would accept leading blanks, a plus sign and hexadecimal, so those rows hold
    // only if the wrapper refuses them itself. "1e400" has a valid form but lies beyond the range
    // of float.
    const ReadCase cases[] = {{"0.5", true},   {"1", true},     {"-0.25", true}, {"1e-3", true}, {".5", true},
                              {"5.", true},    {"", false},     {" 0.5", false}, {"+0.5", false}, {"0.5 ", false},
                              {"0.5x", false}, {"0x1p3", false}, {"abc", false}, {"-", false},   {"1e", false},
                              {"1e400", false}};
    for (const ReadCase& c : cases) {
        // No row reads as -7, so finding it afterwards shows that a refused text left the output
        // untouched.
        float byStrtof = -7.0f;
        float byFromChars = -7.0f;
        const std::string text = c.text;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), byFromChars);
        // std::from_chars succeeds on a valid beginning: for "0.5x" it reads 0.5 and stops at the
        // x. Only the check on ptr turns that into a refusal.
        const bool fromCharsRead = ec == std::errc() && ptr == text.data() + text.size();
        const bool strtofRead = Engine::ReadFloatByStrtof(text, byStrtof);
        EXPECT_EQ(strtofRead, c.read) << "'" << c.text << "'";
        EXPECT_EQ(fromCharsRead, c.read) << "'" << c.text << "' (std::from_chars)";
        const float expected = c.read ? byFromChars : -7.0f;
        EXPECT_EQ(byStrtof, expected) << "'" << c.text << "'";
    }
}

}  // namespace
