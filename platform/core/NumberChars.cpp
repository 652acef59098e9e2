#include "platform/core/NumberChars.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <version>

// Floating-point std::to_chars and std::from_chars where the standard library has them.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define SINKHOLE_FLOAT_CHARCONV 1
#else
#define SINKHOLE_FLOAT_CHARCONV 0
#endif

namespace Engine {
namespace {

float ReadBack(const char* text, float) { return std::strtof(text, nullptr); }
double ReadBack(const char* text, double) { return std::strtod(text, nullptr); }

/// Writes `digits` (no sign, no point) with the decimal exponent `exponent` of
/// its first digit in fixed notation, as std::to_chars does: a whole number
/// longer than its shortest digits is written exactly (`magnitude`), not padded with zeros.
std::string FixedText(const std::string& digits, int exponent, double magnitude) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent >= count - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        return whole;
    }
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
}

/// Writes `digits` with the exponent `exponent` in scientific notation, as
/// std::to_chars does: "1.5e+20", "2e-07".
std::string ScientificText(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

template <typename N>
std::string SearchRoundTrip(N value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const std::string sign = value < 0 ? "-" : "";
    const N magnitude = std::fabs(value);
    // printf's %.*e gives the digits and the exponent; the fewest digits that
    // read back to the value are the shortest text.
    char buffer[64];
    for (int precision = 0; precision < std::numeric_limits<N>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(magnitude));
        if (ReadBack(buffer, N{}) == magnitude || precision + 1 == std::numeric_limits<N>::max_digits10) break;
    }
    const std::string written(buffer);
    const std::size_t e = written.find('e');
    std::string digits = written.substr(0, 1) + (e > 2 ? written.substr(2, e - 2) : "");
    const int exponent = std::atoi(written.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // std::to_chars picks the shorter notation, fixed on a tie.
    const std::string fixed = FixedText(digits, exponent, static_cast<double>(magnitude));
    const std::string scientific = ScientificText(digits, exponent);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <typename N>
std::string Shortest(N value) {
#if SINKHOLE_FLOAT_CHARCONV
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
#else
    return SearchRoundTrip(value);
#endif
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }
std::string RoundTripText(float value) { return SearchRoundTrip(value); }
std::string RoundTripText(double value) { return SearchRoundTrip(value); }

bool ReadFloatByStrtof(std::string_view text, float& out) {
    // strtof also takes what std::from_chars refuses: leading spaces, a '+'
    // sign and hexadecimal; those are turned away before it reads.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

bool ReadFloat(std::string_view text, float& out) {
#if SINKHOLE_FLOAT_CHARCONV
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
#else
    return ReadFloatByStrtof(text, out);
#endif
}

}  // namespace Engine
