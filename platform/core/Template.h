#pragma once
// A template: a tree (or, for a scene, several trees) of prototype objects
// that are copied into a scene. Prototypes get no lifecycle callbacks.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace Engine {

class Template {
public:
    explicit Template(std::string name) : name(std::move(name)) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name; }

    /// Adds a prototype object; with `parent` it becomes that object's child.
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    /// Adds a copy of `original` (a prototype or a live object) and its
    /// children, references inside it remapped to the copy.
    SceneObject& CopyObject(const SceneObject& original, SceneObject* parent = nullptr);
    /// The first root; the one a single-object template copies.
    SceneObject* Root() const { return roots.empty() ? nullptr : roots.front(); }
    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

private:
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
};

using TemplateRef = std::shared_ptr<Template>;

/// In content a template is named; null means none.
template <>
struct FieldCodec<TemplateRef> : TrivialCopy<TemplateRef> {
    static void Load(TemplateRef& out, const Json& v, LoadContext& c);
    static Json Save(const TemplateRef& v) { return v ? Json(v->Name()) : Json(nullptr); }
};

}  // namespace Engine
