/*
 * Answers region lookups by forwarding to the free functions of LocaleRegions, and compares texts
 * by stripping the combining marks from both and comparing what is left. CultureData::Current
 * prefers the provider of the active context and falls back to one shared instance of this class.
 */
#include "platform/device/desktop/IcuCultureData.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/LocaleRegions.h"

namespace Engine {
namespace {

/// `text` decomposed (NFD) with its non-spacing marks removed; nothing when
/// ICU has no decomposition data.
std::optional<icu::UnicodeString> WithoutMarks(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        Log::Error("IcuCultureData: ICU has no decomposition data (", u_errorName(status), ")");
        return std::nullopt;
    }
    const icu::UnicodeString decomposed =
        nfd->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))), status);
    if (U_FAILURE(status)) {
        Log::Error("IcuCultureData: cannot decompose '", text, "' (", u_errorName(status), ")");
        return std::nullopt;
    }
    icu::UnicodeString plain;
    for (int32_t i = 0; i < decomposed.length();) {
        // A code point beyond the basic plane takes two UTF-16 units, so the index advances by its
        // length, 1 or 2. An accented e has been split into e and U+0301 by now, and only the e is
        // kept.
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) plain.append(c);
        i += U16_LENGTH(c);
    }
    return plain;
}

}  // namespace

std::optional<std::string> IcuCultureData::RegionEnglishName(std::string_view code) const {
    // The qualification matters: the bare name would find this member first and call itself
    // without end.
    return Engine::RegionEnglishName(code);
}

std::vector<std::string> IcuCultureData::RegionEnglishNames() const { return Engine::RegionEnglishNames(); }

bool IcuCultureData::EqualIgnoringAccents(std::string_view a, std::string_view b) const {
    if (a == b) return true;
    const std::optional<icu::UnicodeString> plainA = WithoutMarks(a);
    const std::optional<icu::UnicodeString> plainB = WithoutMarks(b);
    // Both must hold a value first, because two empty optionals compare equal and two failures
    // would pass as a match. Letter case still counts.
    return plainA && plainB && *plainA == *plainB;
}

const CultureData& CultureData::Current() {
    if (const EngineContext* context = EngineContext::Active()) {
        if (const CultureData* provided = context->Find<CultureData>()) return *provided;
    }
    static const IcuCultureData icu;
    return icu;
}

}  // namespace Engine
