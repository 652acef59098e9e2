#pragma once
// What a field codec needs while it loads or copies a value: where in the
// content it is (for error messages), how to find objects by their path in the
// file, and how references map when a tree of objects is copied.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <memory>

#include "platform/core/ContentError.h"

namespace Engine {

class SceneObject;
class Component;
class Template;

struct LoadContext {
    /// Content file being read.
    std::string file;
    /// Path of the object being read inside the file ("World/StageAnchor").
    std::string objectPath;
    /// Component type being read, empty for object properties.
    std::string component;
    /// Field being read; nested values extend it ("generators[2].delay").
    std::string field;
    /// Finds an object of the file by its path; nullptr when there is none.
    std::function<SceneObject*(std::string_view path)> findObject;
    /// Finds a template by name; on failure returns nullptr and says why in `error`.
    std::function<std::shared_ptr<Template>(const std::string& name, std::string& error)> findTemplate;

    /// Throws a ContentError that names the file, the object path, the component and the field.
    [[noreturn]] void Fail(std::string_view message) const;
    /// Text naming the current place, as used in error messages.
    std::string Where() const;
};

/// Maps originals to copies while a tree is copied. References to objects or
/// components inside the copied tree are redirected to their copies; all
/// others keep pointing where they pointed.
struct CopyContext {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    SceneObject* Map(SceneObject* original) const {
        const auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    Component* Map(Component* original) const {
        const auto it = components.find(original);
        return it == components.end() ? original : it->second;
    }
};

}  // namespace Engine
