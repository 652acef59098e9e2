#pragma once
// Regions and their English names from the platform's culture data: ICU's on
// the desktop, the browser's Intl in the browser. The desktop's country is
// that of ICU's default locale, which ICU takes from the environment (LC_ALL,
// LC_MESSAGES, LANG); the browser's that of its first preferred language
// (navigator.language). The "C" and "POSIX" locales (ICU calls them
// en_US_POSIX) name no country.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The two-letter country of the POSIX or ICU locale `localeName`
/// ("de_AT.UTF-8" gives "AT"); "" when it names none ("fr", "C", "POSIX").
[[nodiscard]] std::string CountryOfLocale(std::string_view localeName);
/// The country of the platform's default locale, as CountryOfLocale.
[[nodiscard]] std::string DefaultLocaleCountry();
/// The English name of the region with the two-letter code `code` ("AT":
/// "Austria"); nothing for a code the culture data does not know.
[[nodiscard]] std::optional<std::string> RegionEnglishName(std::string_view code);
/// The English names of the regions the culture data knows, each name once:
/// on the desktop those of every locale ICU has, in ICU's order of the
/// locales; in the browser every ISO 3166 country the browser names, in the
/// order of the first code naming each (a former code gives its successor's name).
[[nodiscard]] std::vector<std::string> RegionEnglishNames();

}  // namespace Engine
