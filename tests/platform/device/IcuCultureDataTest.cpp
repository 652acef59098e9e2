/*
 * Checks the ICU-backed culture data: comparison of texts without their accents, and English
 * region names. It also checks which CultureData answers through Current(): one provided by the
 * active context, or ICU's when there is none. The accent cases run through a parameterised suite,
 * while a stub that calls all texts equal makes the source of an answer visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/EngineContext.h"
#include "platform/device/desktop/IcuCultureData.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct AccentCase {
    std::string name;
    std::string a;
    std::string b;
    bool equal;
};

class IcuCultureDataAccents : public ::testing::TestWithParam<AccentCase> {};

TEST_P(IcuCultureDataAccents, ComparesWithoutNonSpacingMarks) {
    const AccentCase& c = GetParam();
    EXPECT_EQ(IcuCultureData().EqualIgnoringAccents(c.a, c.b), c.equal);
    // Each pair is compared both ways round, since dropping marks from one side alone would pass
    // in one order and fail in the other.
    EXPECT_EQ(IcuCultureData().EqualIgnoringAccents(c.b, c.a), c.equal);
}

// U+00E9 is one code point while e followed by U+0301 is two, and both must equal a plain e.
// U+2019 is punctuation, not a non-spacing mark, so it is kept and differs from the ASCII
// apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Texts, IcuCultureDataAccents,
    ::testing::Values(AccentCase{"PrecomposedAccent", "R\u00e9union", "Reunion", true},
                      AccentCase{"DecomposedAccent", "Re\u0301union", "Reunion", true},
                      AccentCase{"TwoAccentsAndATypographicApostrophe", "C\u00f4te d\u2019Ivoire", "Cote d\u2019Ivoire", true},
                      AccentCase{"AnotherApostropheIsAnotherText", "Cote d'Ivoire", "Cote d\u2019Ivoire", false},
                      AccentCase{"CaseCounts", "reunion", "Reunion", false},
                      AccentCase{"ALetterMoreIsAnotherText", "Reunions", "R\u00e9union", false},
                      AccentCase{"EmptyTexts", "", "", true}),
    Testing::CaseName{});

TEST(IcuCultureData, NamesRegionsInEnglish) {
    const IcuCultureData culture;
    EXPECT_EQ(culture.RegionEnglishName("RE"), "R\u00e9union");
    const std::vector<std::string> names = culture.RegionEnglishNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Japan"), names.end());
}

// Answers every comparison with "equal", so a test can see whose answers count.
class EverythingEqual final : public CultureData {
public:
    std::optional<std::string> RegionEnglishName(std::string_view) const override { return std::nullopt; }
    std::vector<std::string> RegionEnglishNames() const override { return {}; }
    bool EqualIgnoringAccents(std::string_view, std::string_view) const override { return true; }
};

TEST(CultureData, TheActiveContextsDataAnswersAndICUsOtherwise) {
    // No context is active yet. ICU tells "a" from "b", while the stub below would call them
    // equal, so the two answers can't be confused.
    EXPECT_FALSE(CultureData::Current().EqualIgnoringAccents("a", "b"));
    EngineContext context;
    EverythingEqual provided;
    ProvidedService<CultureData> provide{context, provided};
    ActiveContext active(context);
    EXPECT_TRUE(CultureData::Current().EqualIgnoringAccents("a", "b"));
}

}  // namespace
