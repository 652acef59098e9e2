/*
 * Turns locale names and region codes into country codes and English country names through ICU.
 * Both locale lookups end in CountryOf and both name lookups in EnglishCountryName, so the POSIX
 * exception and the choice of English each live in one place.
 */
#include "platform/device/LocaleRegions.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace Engine {
namespace {

// ICU's name for the C and POSIX locales is en_US_POSIX: its "US" is no country of the user's.
std::string CountryOf(const icu::Locale& locale) {
    if (locale.isBogus() || std::strcmp(locale.getVariant(), "POSIX") == 0) return {};
    return locale.getCountry();
}

std::string EnglishCountryName(const icu::Locale& locale) {
    icu::UnicodeString name;
    locale.getDisplayCountry(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    return text;
}

}  // namespace

std::string CountryOfLocale(std::string_view localeName) {
    const std::string name(localeName);
    const std::string_view posix = localeName.substr(0, localeName.find_first_of(".@"));
    // The encoding and modifier are cut off for this test alone, so "C.UTF-8" also yields no
    // country, while ICU gets the full name.
    if (posix == "C" || posix == "POSIX") return {};
    return CountryOf(icu::Locale::createCanonical(name.c_str()));
}

std::string DefaultLocaleCountry() { return CountryOf(icu::Locale::getDefault()); }

std::optional<std::string> RegionEnglishName(std::string_view code) {
    // Two capital ASCII letters are required: "de" and "DEU" both give nothing.
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return std::nullopt;
    }
    const std::string region(code);
    // For a code it does not know, ICU names the region by the code itself.
    std::string name = EnglishCountryName(icu::Locale("", region.c_str()));
    if (name.empty() || name == region) return std::nullopt;
    return name;
}

std::vector<std::string> RegionEnglishNames() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (int32_t i = 0; i < count; ++i) {
        // A locale with a language alone, such as "en", has no country to name.
        if (*locales[i].getCountry() == '\0') continue;
        std::string name = EnglishCountryName(locales[i]);
        // Many locales share a country: en_CA and fr_CA add Canada once. The set holds its own
        // copy, so the name can be moved into the list, which keeps ICU's order.
        if (seen.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Engine
