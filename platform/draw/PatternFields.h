#pragma once
// The content fields that lay a procedural pattern over a drawn surface
// (`pattern`, `patternColor`, `patternScale`), described once for every
// component that draws one, so their names, defaults and checks agree.

#include <string>

#include "platform/core/Fields.h"
#include "platform/graphics/Color.h"
#include "platform/render/SurfacePattern.h"

namespace Engine {

/// Describes the three pattern fields of `T` on `f`.
template <typename T, typename C>
void DescribePatternFields(FieldList<T>& f, std::string C::*pattern, Color C::*color, float C::*scale) {
    f.Field("pattern", pattern, std::string(PatternNames[0])).Check([](const std::string& name) {
        return PatternNamed(name) ? std::string()
                                  : "unknown pattern '" + name + "' (expected none, stripes, tiles or noise)";
    });
    f.Field("patternColor", color, Color(0.0f, 0.0f, 0.0f, 1.0f));
    f.Field("patternScale", scale, 2.0f).Range(0.01f, 10000.0f);
}

/// The pattern the fields name; a name the load refused draws no pattern.
inline SurfacePattern PatternOf(const std::string& pattern, const Color& color, float scale) {
    return {PatternNamed(pattern).value_or(Pattern::None), color, scale};
}

}  // namespace Engine
