#pragma once
// Names a place in a content document the way load errors do: the path of the
// object, the component and the field, read from the document's own layout
// ("objects", "children", "components"). Serves errors found before the
// document is whole, such as a parse error halfway through a file.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/FieldContext.h"
#include "platform/core/Fields.h"

namespace Engine {

/// One step from a JSON value to one of its items: an object's key or a list's index.
using JsonStep = std::variant<std::string, std::size_t>;
using JsonSteps = std::vector<JsonStep>;

/// Sets `context`'s objectPath, component and field to the value that `steps`
/// lead to in `document`. `document` may be partly read: an object whose name
/// is not known takes the name the loader would give it (`rootName` for a root,
/// its template's name for a copy, "Object" for a child).
void LocateInContent(const Json& document, const JsonSteps& steps, const std::string& rootName, LoadContext& context);

}  // namespace Engine
