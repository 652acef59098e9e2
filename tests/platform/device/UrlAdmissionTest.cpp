/*
 * Checks which addresses may be opened and how refused ones appear in the log. AdmitUrl gives the
 * verdict and writes the warning, while PrintableUrl makes the text that goes into it, so the
 * table test builds its expected message with the same function. The two tests after it pin the
 * escaping with literal texts, because the table would not notice a mistake shared by both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct UrlCase {
    std::string name;
    std::string url;
    bool admitted;
};

class UrlRule : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlRule, AdmitsOnlyWebAndMailAddressesAndNamesEachRefusedOne) {
    const UrlCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(AdmitUrl(c.url), c.admitted) << c.url;
    // Exactly one warning for a refusal and none for an admission, so the verdict and the log
    // can't drift apart.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Refused to open the address '" + PrintableUrl(c.url) + "'"),
              c.admitted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlRule,
    ::testing::Values(UrlCase{"Https", "https://example.com/page?x=1#top", true},
                      UrlCase{"HttpUpperCaseScheme", "HTTP://Example.com", true},
                      UrlCase{"HttpsMixedCaseScheme", "hTtPs://example.com", true},
                      UrlCase{"HttpWithUserAndPort", "http://user@example.com:8080/", true},
                      UrlCase{"HttpIpv6Host", "http://[2001:db8::1]:80/", true},
                      UrlCase{"MailtoUpperCase", "MAILTO:support@example.com?subject=Hi", true},
                      UrlCase{"SpacesAndShellCharacters", "https://example.com/a b;c&d$(e)'f\"", true},
                      UrlCase{"File", "file:///etc/passwd", false},
                      UrlCase{"Javascript", "javascript:alert(1)", false},
                      UrlCase{"Ftp", "ftp://example.com/file", false},
                      UrlCase{"Empty", "", false},
                      UrlCase{"Option", "-x", false},
                      UrlCase{"OptionLookingLikeAddress", "--help=https://example.com", false},
                      UrlCase{"BarePath", "/usr/bin/xterm", false},
                      UrlCase{"SchemeWithoutColon", "https", false},
                      UrlCase{"HttpsPrefixOfLongerScheme", "httpsx://example.com", false},
                      UrlCase{"LeadingSpace", " https://example.com", false},
                      UrlCase{"OneSlash", "http:/x", false},
                      UrlCase{"HttpsWithoutHost", "https://", false},
                      UrlCase{"HttpsEmptyHostWithPath", "https:///path", false},
                      UrlCase{"HttpsOnlyUserAndPort", "https://user@:443/", false},
                      UrlCase{"HttpsEmptyBrackets", "https://[]/", false},
                      UrlCase{"MailtoWithoutRecipient", "mailto:", false},
                      UrlCase{"Newline", "https://example.com/\nrm -rf ~", false},
                      UrlCase{"DeleteCharacter", "https://example.com/\x7f", false}),
    Testing::CaseName{});

TEST(UrlRule, ARefusedAddressIsLoggedWithItsControlCharactersEscaped) {
    LogCapture log;
    // The backslash is escaped along with the control characters. Otherwise an address containing
    // the typed text \x0a would look the same in the log as one with a real newline.
    EXPECT_FALSE(AdmitUrl("https://a.example/\n[error] forged\\line\x1b[2J"));
    // Stops the test here when nothing was logged, since the next line takes element 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].message;
    EXPECT_NE(line.find("https://a.example/\\x0a[error] forged\\x5cline\\x1b[2J"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
}

TEST(UrlRule, PrintableUrlKeepsOtherBytesAsTheyAre) {
    // The bytes c3 a9 are above the ASCII control range and pass unchanged; the tab, 0x09, becomes
    // \x09 with two hex digits.
    EXPECT_EQ(PrintableUrl("https://example.com/caf\xc3\xa9 \"x\"\t"), "https://example.com/caf\xc3\xa9 \"x\"\\x09");
}

}  // namespace
