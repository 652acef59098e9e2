#pragma once
// printf-style formatting into a std::string of whatever length it takes.

#include <cstdio>
#include <string>

namespace App {

template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    const int size = std::snprintf(nullptr, 0, format, values...);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

}  // namespace App
