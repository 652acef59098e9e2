#include "platform/device/browser/IntlCultureData.h"

#include <emscripten.h>

#include <string>

#include "platform/core/EngineContext.h"
#include "platform/device/LocaleRegions.h"

// 1 when the texts are equal once decomposed (NFD) with their non-spacing
// marks (\p{Mn}) dropped, as ICU's comparison on the desktop. Intl.Collator's
// "base" sensitivity would also ignore case, which counts here.
EM_JS(int, JsEqualIgnoringAccents, (const char* a, const char* b), {
    // \p{Mn}, the non-spacing marks; the backslash is built, as a literal one
    // would not survive the way EM_JS carries this text into the page's script.
    var marks = new RegExp(String.fromCharCode(92) + "p{Mn}", "gu");
    var plain = function(text) { return text.normalize("NFD").replace(marks, ""); };
    return plain(UTF8ToString(a)) === plain(UTF8ToString(b)) ? 1 : 0;
});

namespace Engine {

std::optional<std::string> IntlCultureData::RegionEnglishName(std::string_view code) const {
    return Engine::RegionEnglishName(code);
}

std::vector<std::string> IntlCultureData::RegionEnglishNames() const { return Engine::RegionEnglishNames(); }

bool IntlCultureData::EqualIgnoringAccents(std::string_view a, std::string_view b) const {
    if (a == b) return true;
    // UTF8ToString stops at a zero byte, so texts holding one are compared as they are.
    if (a.find('\0') != std::string_view::npos || b.find('\0') != std::string_view::npos) return false;
    return JsEqualIgnoringAccents(std::string(a).c_str(), std::string(b).c_str()) == 1;
}

const CultureData& CultureData::Current() {
    if (const EngineContext* context = EngineContext::Active()) {
        if (const CultureData* provided = context->Find<CultureData>()) return *provided;
    }
    static const IntlCultureData intl;
    return intl;
}

}  // namespace Engine
