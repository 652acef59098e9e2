#pragma once
// Reads the text of a content file into a JSON document, refusing what the
// loaders cannot take safely: lists and objects nested deeper than
// MaxContentNesting (the loaders walk documents recursively), numbers beyond
// the range of a double, and a key given twice in one object (JSON would keep
// only the last one without a word). Every error names the file and the place
// in it as the loader would: object path, component and field.

#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Result.h"

namespace Engine {

/// Lists and objects inside one another in one file; the shipped content needs 12.
inline constexpr int MaxContentNesting = 64;

/// Parses `text` of `file`; `name` is the template the file becomes (the root object's default name).
Result<Json> ParseContent(std::string_view text, const std::string& file, const std::string& name);

}  // namespace Engine
