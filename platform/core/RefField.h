/*
 * Loads, copies and saves Ref fields that point at a SceneObject or at a Component type. Load
 * looks the path up through the LoadContext, Save writes a path back, and Copy redirects the
 * reference through the CopyContext while a tree is being instantiated.
 */
#pragma once
// Content form of references: a reference names an object by its path inside
// the same file ("World/StageAnchor"); a component reference takes the first
// component of that type on the named object. null means no reference.

#include <type_traits>

#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/SceneObject.h"

namespace Engine {

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>>> {
    static void Load(Ref<T>& out, const Json& v, LoadContext& c) {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        if (!v.is_string()) c.Fail("expected the path of an object, got " + JsonKind(v));
        const std::string path = v.get<std::string>();
        SceneObject* object = c.findObject ? c.findObject(path) : nullptr;
        // Load relies on Fail not returning, since object is dereferenced below without another
        // check.
        if (!object) c.Fail("no object at path '" + path + "'");
        if constexpr (std::is_same_v<T, SceneObject>) {
            out.Reset(object);
        } else {
            T* component = object->GetComponent<T>();
            if (!component) {
                if constexpr (requires { T::TypeName; }) {
                    c.Fail("object '" + path + "' has no " + std::string(T::TypeName) + " component");
                } else {
                    c.Fail("object '" + path + "' has no component of the kind this field needs");
                }
            }
            out.Reset(component);
        }
    }
    static void Copy(const Ref<T>& source, Ref<T>& target, const CopyContext& context) {
        T* original = source.Get();
        if constexpr (std::is_same_v<T, SceneObject>) {
            target.Reset(context.Map(original));
        } else {
            // The copy context keys components by Component pointer, hence the cast up before Map;
            // the cast down holds because a copy is created from its original's own type.
            target.Reset(original ? static_cast<T*>(context.Map(static_cast<Component*>(original))) : nullptr);
        }
    }
    static Json Save(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return v->Path();
        } else {
            // Only the object's path is written; the field's type T picks the component again on
            // loading.
            return v->Object().Path();
        }
    }
};

}  // namespace Engine
