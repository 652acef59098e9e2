#pragma once
// A count with its noun in the number it takes: "1 seed", "20 seeds".

#include <string>

namespace App {

inline std::string Counted(long long count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace App
