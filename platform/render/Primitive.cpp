/*
 * Looks up primitives by exact, case-sensitive name.
 */
#include "platform/render/Primitive.h"

namespace Engine {

std::optional<Primitive> PrimitiveNamed(std::string_view name) {
    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        // The index becomes the enum value, so PrimitiveNames must keep the enum's order.
        if (PrimitiveNames[i] == name) return static_cast<Primitive>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
