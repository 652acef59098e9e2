// Well-formed UTF-8 is told from every kind of malformed byte sequence.

#include "platform/core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/CaseName.h"

namespace {

struct Utf8Case {
    const char* name;
    // Filled from string literals, which end at their first zero byte, so a case holding a zero
    // byte would need an explicit length.
    std::string bytes;
    bool valid;
};
class Utf8Text : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, IsTold) {
    // The answer must be the same alone and wrapped. Plain text adds only whole characters, and a
    // sequence that is cut short stays malformed because the following 'c' is no continuation
    // byte.
    EXPECT_EQ(Engine::IsValidUtf8(GetParam().bytes), GetParam().valid);
    // Wrapped in plain text, so a check that looks only at the start or the end is caught too.
    EXPECT_EQ(Engine::IsValidUtf8("ab" + GetParam().bytes + "cd"), GetParam().valid);
}

// Several cases sit right next to a limit, such as the last code point and the one past it. When
// adding one, note that a hex escape takes in every hex digit that follows, so the next character
// must not be one: the 'u' in "\xA9union" ends the escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Text,
    ::testing::Values(Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "Chad\n", true},
                      Utf8Case{"TwoBytes", "R\xC3\xA9union", true}, Utf8Case{"ThreeBytes", "C\xE2\x80\x99", true},
                      Utf8Case{"FourBytes", "\xF0\x9F\x87\xAB", true}, Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"OverlongLeadC0", "\xC0\xAF", false}, Utf8Case{"OverlongLeadC1", "\xC1\xBF", false},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                      Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", false},
                      Utf8Case{"FirstSurrogate", "\xED\xA0\x80", false}, Utf8Case{"LastSurrogate", "\xED\xBF\xBF", false},
                      Utf8Case{"BelowTheSurrogates", "\xED\x9F\xBF", true}, Utf8Case{"LeadFF", "\xFF", false}, Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
                      Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false}, Utf8Case{"LoneContinuation", "a\x80", false},
                      Utf8Case{"CutShort", "Caf\xC3", false}, Utf8Case{"CutShortFourBytes", "\xF0\x9F\x87", false},
                      Utf8Case{"NoContinuation", "\xC3(", false}),
    Testing::CaseName{});

}  // namespace
