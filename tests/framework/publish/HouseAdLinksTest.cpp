/*
 * Pins the text rules behind house-ad links, with no scene, manager or device involved. A field
 * from the list becomes a store link, a bare name becomes a full package name, and a file name
 * becomes one path segment of an address. The store-link cases run as a table through one
 * parameterised test, while the other rules keep their inputs inline.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/publish/HouseAdLinks.h"
#include "tests/common/CaseName.h"

using Quorvel::Standard::HouseAdLinks;

namespace {

constexpr const char* StorePrefix = "https://play.google.com/store/apps/details?id=";

struct StoreCase {
    const char* name;
    const char* field;
    const char* expected;
};
class HouseAdStoreLink : public ::testing::TestWithParam<StoreCase> {};

}  // namespace

// Javascript and Intent contain "http" without starting with an http(s) address, so a mere search
// for the word would let them through. A refused field gives the prefix plus the package; a kept
// one comes back unchanged, capitals included.
TEST_P(HouseAdStoreLink, OnlyPlainWebAddressesAreKept) {
    EXPECT_EQ(HouseAdLinks::StoreLink(GetParam().field, StorePrefix, "com.quorvel.ziridezoz"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HouseAdStoreLink,
    ::testing::Values(
        StoreCase{"Empty", "", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"},
        StoreCase{"NoHttp", "market://details?id=x", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"},
        StoreCase{"Https", "https://example.com/app", "https://example.com/app"},
        StoreCase{"UpperCaseScheme", "HTTP://Example.com/app", "HTTP://Example.com/app"},
        StoreCase{"Javascript", "javascript:alert('http')", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"},
        StoreCase{"FileWithHttpQuery", "file:///etc/passwd?http", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"},
        StoreCase{"Intent", "intent://scan/#Intent;scheme=http;end", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"},
        StoreCase{"SchemeAlone", "https://", "https://play.google.com/store/apps/details?id=com.quorvel.ziridezoz"}),
    Testing::CaseName());

TEST(HouseAdLinks, APackageWithoutADotGetsTheMakersPrefix) {
    EXPECT_EQ(HouseAdLinks::QualifiedPackage("ziridezoz"), "com.quorvel.ziridezoz");
    EXPECT_EQ(HouseAdLinks::QualifiedPackage("net.other.game"), "net.other.game");
}

// The characters & = / # would change the meaning of an address that the name is appended to.
TEST(HouseAdLinks, PackageNamesAreLettersDigitsUnderscoresAndDots) {
    EXPECT_TRUE(HouseAdLinks::IsPackageName("com.quorvel.ziri_dez0z"));
    for (const char* bad : {"", "1com.quorvel", ".com", "com.quorvel.x&y=1", "com.quorvel/../x", "com quorvel", "com.quorvel.x#"}) {
        EXPECT_FALSE(HouseAdLinks::IsPackageName(bad)) << bad;
    }
}

TEST(HouseAdLinks, HttpIsFoundInAnyCaseAnywhere) {
    EXPECT_TRUE(HouseAdLinks::MentionsHttp("javascript:HtTp"));
    EXPECT_FALSE(HouseAdLinks::MentionsHttp("promo.mp4"));
    EXPECT_FALSE(HouseAdLinks::MentionsHttp("htt"));
}

// Encoding goes byte by byte: é is the two UTF-8 bytes C3 A9, so it becomes %C3%A9.
TEST(HouseAdLinks, APathSegmentKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(HouseAdLinks::EncodePathSegment("promo.mp4"), "promo.mp4");
    EXPECT_EQ(HouseAdLinks::EncodePathSegment("my clip#2?.mp4"), "my%20clip%232%3F.mp4");
    EXPECT_EQ(HouseAdLinks::EncodePathSegment("a/b%~_-"), "a%2Fb%25~_-");
    EXPECT_EQ(HouseAdLinks::EncodePathSegment("\xC3\xA9t\xC3\xA9.mp4"), "%C3%A9t%C3%A9.mp4");
}
