#pragma once
// Builds templates from content JSON. A file holds one object, or a scene:
// {"objects": [...]}. An object is
//   { "name": "Gen1", "tag": "Enemy", "layer": "Ground", "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "components": [ { "type": "EnemyGen", "enemyCount": 5, ... } ],
//     "children": [ ... ] }
// and every key is optional except a component's "type". Component fields use
// the component's own field names; references name objects by their path in
// the file. Loading is all or nothing: on any error the result is an error
// naming the file, the object path and the field, and nothing is kept.
// Objects nest at most MaxObjectDepth deep, so nothing that walks a tree can
// run out of stack.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Result.h"
#include "platform/core/Template.h"

namespace Engine {

/// Objects inside one another in one template, copies of other templates
/// included; the shipped content needs 4.
inline constexpr int MaxObjectDepth = 32;

using TemplateFinder = std::function<TemplateRef(const std::string& name, std::string& error)>;

/// Builds a template named `name` from a parsed document; `file` is used in errors.
Result<TemplateRef> LoadTemplate(const Json& document, const std::string& name, const std::string& file,
                                 const TemplateFinder& findTemplate = {});
/// Reads and parses `file`, then builds the template (named after the file's stem).
Result<TemplateRef> LoadTemplateFile(const std::filesystem::path& file, const TemplateFinder& findTemplate = {});

}  // namespace Engine
