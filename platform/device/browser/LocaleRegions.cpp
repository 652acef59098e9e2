#include "platform/device/LocaleRegions.h"

#include <emscripten.h>

#include <algorithm>
#include <unordered_set>

#include "platform/device/browser/JsText.h"

// The English name Intl gives the region `code`, or -1 when it names none
// (fallback "none": no code echoed back for an unknown region).
EM_JS(int, JsRegionEnglishName, (const char* code, char* out, int size), {
    var names = Module.sinkholeRegionNames;
    if (!names) {
        try {
            names = Module.sinkholeRegionNames = new Intl.DisplayNames(["en"], {type: "region", fallback: "none"});
        } catch (e) {
            return -1;
        }
    }
    var name;
    try {
        name = names.of(UTF8ToString(code));
    } catch (e) {
        return -1;
    }
    if (typeof name !== "string" || name.length === 0) return -1;
    if (size > 0) stringToUTF8(name, out, size);
    return lengthBytesUTF8(name);
});

// The region subtag of the BCP 47 tag `tag` ("de-AT" gives "AT"), or -1 when it has none.
EM_JS(int, JsRegionOfTag, (const char* tag, char* out, int size), {
    var region;
    try {
        region = new Intl.Locale(UTF8ToString(tag)).region;
    } catch (e) {
        return -1;
    }
    if (typeof region !== "string" || region.length === 0) return -1;
    if (size > 0) stringToUTF8(region, out, size);
    return lengthBytesUTF8(region);
});

EM_JS(int, JsPreferredLanguage, (char* out, int size), {
    var language = (typeof navigator !== "undefined" && navigator.language) || "";
    if (size > 0) stringToUTF8(language, out, size);
    return lengthBytesUTF8(language);
});

namespace Engine {

namespace {

bool IsTwoCapitals(std::string_view code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Two-letter codes that name no country: ISO 3166's user-assigned ones (AA,
// QM-QZ, XA-XZ, ZZ; Kosovo's XK is a country all the same) and the unions
// and zones CLDR names (EU, EZ, UN).
bool IsCountryCode(std::string_view code) {
    if (code == "XK") return true;
    if (code == "AA" || code == "ZZ" || code == "EU" || code == "EZ" || code == "UN") return false;
    if (code[0] == 'Q' && code[1] >= 'M') return false;
    return code[0] != 'X';
}

}  // namespace

std::string CountryOfLocale(std::string_view localeName) {
    const std::string_view posix = localeName.substr(0, localeName.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") return {};
    std::string tag(posix);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return ReadJsText([&tag](char* out, int size) { return JsRegionOfTag(tag.c_str(), out, size); }).value_or("");
}

std::string DefaultLocaleCountry() { return CountryOfLocale(ReadJsText(JsPreferredLanguage).value_or("")); }

std::optional<std::string> RegionEnglishName(std::string_view code) {
    if (!IsTwoCapitals(code)) return std::nullopt;
    const std::string region(code);
    return ReadJsText([&region](char* out, int size) { return JsRegionEnglishName(region.c_str(), out, size); });
}

std::vector<std::string> RegionEnglishNames() {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    std::string code = "AA";
    for (code[0] = 'A'; code[0] <= 'Z'; ++code[0]) {
        for (code[1] = 'A'; code[1] <= 'Z'; ++code[1]) {
            if (!IsCountryCode(code)) continue;
            std::optional<std::string> name = RegionEnglishName(code);
            if (name && seen.insert(*name).second) names.push_back(std::move(*name));
        }
    }
    return names;
}

}  // namespace Engine
