#pragma once
// Floating-point numbers to and from text in the form of std::to_chars and
// std::from_chars: the shortest text that reads back to the same value, and a
// whole-text read without locale, leading spaces or a '+' sign. Standard
// libraries without floating-point <charconv> (libc++ 13, the browser
// toolchain's) get the same results from the C library's printf and strtod.

#include <string>
#include <string_view>

namespace Engine {

/// The shortest text that reads back to `value`, as std::to_chars writes it.
std::string ShortestText(float value);
std::string ShortestText(double value);

/// The same text found by trying ever more digits with printf until strtof
/// (strtod) reads the value back; what ShortestText gives where <charconv>
/// has no floating point.
std::string RoundTripText(float value);
std::string RoundTripText(double value);

/// Reads the whole of `text` as a decimal float into `out`, as std::from_chars
/// does; false (and `out` untouched) when any of it is no part of the number.
bool ReadFloat(std::string_view text, float& out);

/// ReadFloat through strtof, for standard libraries without floating-point <charconv>.
bool ReadFloatByStrtof(std::string_view text, float& out);

}  // namespace Engine
