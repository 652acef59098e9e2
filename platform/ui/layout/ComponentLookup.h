#pragma once
// Lookup of a component of a final class by its type description. The UI
// walks every element of a canvas each frame; comparing type descriptions
// spares the dynamic casts of SceneObject::GetComponent, which dominate such
// walks. Like GetComponent it skips nothing else: a component whose
// destruction is pending is still found until the frame ends.

#include <type_traits>

#include "platform/core/SceneObject.h"

namespace Engine {

template <typename T>
[[nodiscard]] T* FindComponent(const SceneObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is matched by its exact type");
    const ComponentType* type = &TypeOf<T>();
    for (const auto& component : object.Components()) {
        if (&component->Type() == type) return static_cast<T*>(component.get());
    }
    return nullptr;
}

}  // namespace Engine
