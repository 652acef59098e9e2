/*
 * Checks ResponseChecks::IsValidUtf8 on well-formed and malformed byte sequences. The table cases
 * are embedded between ASCII letters, so a separate test covers sequences that break off at the
 * very end of the text. The valid entries sit near the edges of the permitted ranges, with
 * rejected neighbours beside them.
 */
#include "framework/data/ResponseChecks.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/common/CaseName.h"

namespace {

using Quorvel::Standard::ResponseChecks;

struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, IsJudgedByTheStandardsRules) {
    // Wrapped in plain text, so a check that looks only at the start or the end is caught too.
    EXPECT_EQ(ResponseChecks::IsValidUtf8("ab" + GetParam().text + "cd"), GetParam().valid);
}

// E0 80 AF would decode to U+002F, which fits in one byte, so it is overlong. ED A0 80 would be
// U+D800, and F4 90 80 80 would be U+110000. ContinuationMissing splits its literal because
// "\x82c" would be read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    ResponseChecks, Utf8,
    ::testing::Values(Utf8Case{"Ascii", "plain\ttext\n", true},
                      Utf8Case{"TwoBytesSmallest", "\xC2\x80", true},
                      Utf8Case{"Hangul", "\xED\x8C\x8C\xEC\x9D\xBC", true},
                      Utf8Case{"ThreeBytesBelowTheSurrogates", "\xED\x9F\xBF", true},
                      Utf8Case{"FourBytesLargest", "\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"OverlongLeadC0", "\xC0\xAF", false},
                      Utf8Case{"OverlongLeadC1", "\xC1\xBF", false},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                      Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false},
                      Utf8Case{"FirstSurrogate", "\xED\xA0\x80", false},
                      Utf8Case{"LastSurrogate", "\xED\xBF\xBF", false},
                      Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
                      Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false},
                      Utf8Case{"LoneContinuation", "\x80", false},
                      Utf8Case{"ContinuationMissing", "\xE2\x82" "c", false},
                      Utf8Case{"LeadFF", "\xFF", false}),
    Testing::CaseName());

TEST(ResponseChecks, AFormCutShortAtTheEndIsNoUtf8) {
    // Leads of two-, three- and four-byte forms, each lacking only its final byte.
    for (const std::string cut : {"\xC3", "\xE2\x82", "\xF0\x9F\x98"}) {
        EXPECT_FALSE(ResponseChecks::IsValidUtf8("text " + cut)) << cut.size() << " bytes left";
    }
    // Adding the fourth byte to the last cut makes it valid, so the missing byte alone caused the
    // rejection.
    EXPECT_TRUE(ResponseChecks::IsValidUtf8("text \xF0\x9F\x98\x80"));
}

}  // namespace
