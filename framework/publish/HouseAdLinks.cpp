/*
 * Checks and builds the addresses and package names of house-ad entries. The functions keep no
 * state and work on ASCII characters, so a caller can test a field first and then build the
 * address from it.
 */
#include "framework/publish/HouseAdLinks.h"

#include <algorithm>
#include <array>

#include "platform/core/AsciiText.h"

namespace Quorvel::Standard {

namespace {

// Plain range tests ignore the locale and are false for bytes of non-ASCII text, also where char
// is signed.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HouseAdLinks::IsWebAddress(std::string_view text) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (text.size() > scheme.size() && Engine::StartsWithIgnoringCase(text, scheme)) return true;
    }
    return false;
}

bool HouseAdLinks::MentionsHttp(std::string_view text) {
    // Adding 4 on the left avoids size() - 4, which would wrap round for texts shorter than four
    // characters.
    for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
        if (Engine::StartsWithIgnoringCase(text.substr(i), "http")) return true;
    }
    return false;
}

bool HouseAdLinks::IsPackageName(std::string_view text) {
    if (text.empty() || !IsLetter(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.'; });
}

std::string HouseAdLinks::QualifiedPackage(std::string_view field) {
    // "puzzle" becomes "com.quorvel.puzzle", while "a.puzzle" stays as it is.
    if (field.find('.') != std::string_view::npos) return std::string(field);
    return std::string(MakerPackagePrefix) + std::string(field);
}

std::string HouseAdLinks::StoreLink(std::string_view field, std::string_view storePrefix, std::string_view package) {
    if (IsWebAddress(field)) return std::string(field);
    return std::string(storePrefix) + std::string(package);
}

std::string HouseAdLinks::EncodePathSegment(std::string_view text) {
    static constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
            continue;
        }
        // The unsigned cast keeps bytes from 0x80 up from giving a negative index. A space, 0x20,
        // gives hex[2] and hex[0], so "%20"; a '%' becomes "%25", so text already encoded would be
        // encoded twice.
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 0x0f];
    }
    return encoded;
}

}  // namespace Quorvel::Standard
