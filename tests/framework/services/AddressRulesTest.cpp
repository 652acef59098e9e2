/*
 * Runs short texts through the rule functions for https addresses, site addresses, mail addresses
 * and folders. A rule returns the problem it finds as text, and an empty string means that it
 * accepts the input. One table holds the cases for all the rules, so a new case is a new row and
 * needs no new test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/services/AddressRules.h"
#include "tests/common/CaseName.h"

using namespace Quorvel::Standard;

namespace {

// `rule` points to the function under test, so rows for different rules share one type. The texts
// are string literals, which outlive the views that refer to them.
struct RuleCase {
    const char* name;
    std::string (*rule)(std::string_view);
    std::string_view text;
    bool accepted;
};
class AddressRule : public ::testing::TestWithParam<RuleCase> {};

}  // namespace

// Checks only whether a problem is reported, not how it is worded. The text goes into the failure
// message, since the case's name alone does not show the input.
TEST_P(AddressRule, AcceptsOnlyWellFormedTexts) {
    const RuleCase& c = GetParam();
    const std::string problem = c.rule(c.text);
    if (c.accepted) {
        EXPECT_EQ(problem, "") << c.text;
    } else {
        EXPECT_NE(problem, "") << c.text << " was accepted";
    }
}

// In "UserInfoBeforeTheHost" the real host is what follows the "@", although the text begins like
// a quorvel.com address. The delete character, 0x7f, lies above the printable ASCII range, so a
// check for codes below the space would miss it. A site address is held to more than https: it may
// not end with a slash.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddressRule,
    ::testing::Values(
        RuleCase{"SecureWithPathQueryAndFragment", SecureAddressProblem, "https://www.quorvel.com/a/b?id=x+y#top", true},
        RuleCase{"SecureSchemeInCapitals", SecureAddressProblem, "HTTPS://Www.Quorvel.com", true},
        RuleCase{"SecureWithAPort", SecureAddressProblem, "https://cdn.quorvel.com:8443/files", true},
        RuleCase{"SecureHostOnly", SecureAddressProblem, "https://quorvel.com", true},
        RuleCase{"PlainHttp", SecureAddressProblem, "http://quorvel.com", false},
        RuleCase{"NoSchemeAtAll", SecureAddressProblem, "www.quorvel.com", false},
        RuleCase{"OtherScheme", SecureAddressProblem, "javascript:alert(1)", false},
        RuleCase{"UserInfoBeforeTheHost", SecureAddressProblem, "https://quorvel.com@elsewhere.example", false},
        RuleCase{"EmptyPort", SecureAddressProblem, "https://quorvel.com:/x", false},
        RuleCase{"PortOfLetters", SecureAddressProblem, "https://quorvel.com:http", false},
        RuleCase{"HostStartingWithADot", SecureAddressProblem, "https://.quorvel.com", false},
        RuleCase{"HostStartingWithADash", SecureAddressProblem, "https://-x.quorvel.com", false},
        RuleCase{"TrailingNewline", SecureAddressProblem, "https://quorvel.com\n", false},
        RuleCase{"DeleteCharacter", SecureAddressProblem, "https://quorvel.com/\x7f", false},
        RuleCase{"Empty", SecureAddressProblem, "", false},
        RuleCase{"SiteWithoutSlash", SiteAddressProblem, "https://www.quorvel.com", true},
        RuleCase{"SiteWithATrailingSlash", SiteAddressProblem, "https://www.quorvel.com/", false},
        RuleCase{"SiteOverHttp", SiteAddressProblem, "http://www.quorvel.com", false},
        RuleCase{"MailWithDottedParts", MailAddressProblem, "first.last@mail.quorvel.com", true},
        RuleCase{"MailWithoutADotInTheHost", MailAddressProblem, "support@localhost", false},
        RuleCase{"MailWithTwoAts", MailAddressProblem, "support@@quorvel.com", false},
        RuleCase{"MailWithoutALocalPart", MailAddressProblem, "@quorvel.com", false},
        RuleCase{"MailWithAPort", MailAddressProblem, "support@quorvel.com:25", false},
        RuleCase{"MailWithASpace", MailAddressProblem, "sup port@quorvel.com", false},
        RuleCase{"NestedFolder", FolderProblem, "ads/controller_v2", true},
        RuleCase{"FolderEndingWithASlash", FolderProblem, "controller/", false},
        RuleCase{"FolderWithAnEmptyName", FolderProblem, "ads//controller", false},
        RuleCase{"FolderClimbingUp", FolderProblem, "ads/../secrets", false},
        RuleCase{"FolderWithASpace", FolderProblem, "house ads", false},
        RuleCase{"EmptyFolder", FolderProblem, "", false}),
    Testing::CaseName());
