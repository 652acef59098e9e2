/*
 * Checks how a country code is taken from a locale name, and how such a code becomes an English
 * region name. The locale cases mix POSIX names, with their codeset or modifier, and ICU names,
 * because the same function has to read both. The last test looks at the full list of names
 * instead of single codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "platform/device/LocaleRegions.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct LocaleCase {
    std::string name;
    std::string locale;
    std::string country;
};

class LocaleCountry : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCountry, IsTheLocalesTwoLetterRegionOrEmpty) {
    EXPECT_EQ(CountryOfLocale(GetParam().locale), GetParam().country);
}

// In "de_AT.UTF-8" the codeset is cut off and AT remains. "en_US_POSIX" gives nothing although US
// has the right shape, because it is ICU's name for the POSIX locale and says nothing of a
// country.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleCountry,
                         ::testing::Values(LocaleCase{"PosixWithCodeset", "de_AT.UTF-8", "AT"},
                                           LocaleCase{"PosixWithModifier", "sr_RS@latin", "RS"},
                                           LocaleCase{"IcuName", "pt_BR", "BR"},
                                           LocaleCase{"LanguageOnly", "fr", ""},
                                           LocaleCase{"C", "C", ""},
                                           LocaleCase{"CWithCodeset", "C.UTF-8", ""},
                                           LocaleCase{"Posix", "POSIX", ""},
                                           LocaleCase{"IcusNameOfThePosixLocale", "en_US_POSIX", ""},
                                           LocaleCase{"Empty", "", ""}),
                         Testing::CaseName{});

struct RegionCase {
    std::string name;
    std::string code;
    std::optional<std::string> englishName;
};

class RegionName : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionName, IsEnglishForAKnownTwoLetterCodeOnly) {
    EXPECT_EQ(RegionEnglishName(GetParam().code), GetParam().englishName);
}

// "QQ" has the right form but no name, and "at" fails although "AT" is known, so the lookup does
// not fold case. All refusals give nullopt, not an empty string.
INSTANTIATE_TEST_SUITE_P(Codes, RegionName,
                         ::testing::Values(RegionCase{"Austria", "AT", "Austria"},
                                           RegionCase{"Japan", "JP", "Japan"},
                                           RegionCase{"UnknownCode", "QQ", std::nullopt},
                                           RegionCase{"LowerCase", "at", std::nullopt},
                                           RegionCase{"ThreeLetters", "AUT", std::nullopt},
                                           RegionCase{"Empty", "", std::nullopt}),
                         Testing::CaseName{});

TEST(RegionEnglishNames, HoldEachRegionOfTheCultureDataOnce) {
    const std::vector<std::string> names = RegionEnglishNames();
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // A loose lower bound, since the exact number depends on the ICU data in use.
    EXPECT_GT(names.size(), 100u);
    EXPECT_NE(std::find(names.begin(), names.end(), "Germany"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), ""), names.end());
}

}  // namespace
