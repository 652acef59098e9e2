#pragma once
// Content form of UI enumerations: the value's name as a text ("MiddleCenter")
// rather than its number. `Names` lists the names in the order of the values.
//
//   inline constexpr std::array<std::string_view, 2> FillMethodNames{"Horizontal", "Vertical"};
//   template <> struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod, FillMethodNames> {};

#include <string>
#include <string_view>

#include "platform/core/Fields.h"

namespace Engine {

template <typename T, const auto& Names>
struct NamedEnumCodec : TrivialCopy<T> {
    static void Load(T& out, const Json& v, LoadContext& c) {
        if (v.is_string()) {
            const std::string text = v.get<std::string>();
            for (std::size_t i = 0; i < Names.size(); ++i) {
                if (Names[i] == text) {
                    out = static_cast<T>(i);
                    return;
                }
            }
        }
        std::string allowed;
        for (std::string_view name : Names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        c.Fail("expected one of " + allowed + ", got " + JsonKind(v));
    }
    static Json Save(T v) {
        const auto index = static_cast<std::size_t>(v);
        return index < Names.size() ? Json(std::string(Names[index])) : Json(static_cast<int>(index));
    }
};

}  // namespace Engine
