/*
 * Looks a pattern up by its exact name; the index in PatternNames becomes the enum value, so both
 * must keep the same order.
 */
#include "platform/render/SurfacePattern.h"

namespace Engine {

std::optional<Pattern> PatternNamed(std::string_view name) {
    for (std::size_t i = 0; i < PatternNames.size(); ++i) {
        if (PatternNames[i] == name) return static_cast<Pattern>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
