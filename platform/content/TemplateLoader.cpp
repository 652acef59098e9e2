/*
 * Turns a parsed content document into a Template in two passes. The first walks the object tree,
 * creates or copies each object, registers its path, applies its properties and attaches its
 * components without reading their fields. The second loads those fields once the whole tree
 * exists, so that a component can refer to an object described further down. One context, shared
 * by both passes, carries the current place for error texts, and a failed check leaves by an
 * exception that LoadTemplate turns into an error result.
 */
#include "platform/content/TemplateLoader.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/content/ContentParser.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Layers.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

// A component that is already attached but whose fields wait for the second pass. The description
// points into the caller's document, which therefore has to stay in place and unchanged until
// Build returns.
struct PendingComponent {
    Component* component;
    const Json* description;
    std::string objectPath;
};

// Serves one document: the paths and pending components gather during the build and are not reset.
// Code after a Fail relies on it not returning, since it goes on to use what was just checked.
class Builder {
public:
    Builder(Template& target, const std::string& file, const TemplateFinder& findTemplate) : target(target) {
        context.file = file;
        context.findTemplate = findTemplate;
        // Looks up the objects that component fields refer to. An unknown path gives nullptr and
        // leaves the verdict to the caller. A null entry in the map marks a path that several
        // objects share, which becomes an error only once something asks for it. The lambda
        // captures this, so the builder must not be moved or copied.
        context.findObject = [this](std::string_view path) -> SceneObject* {
            const auto it = paths.find(std::string(path));
            if (it == paths.end()) return nullptr;
            if (!it->second) context.Fail("the path '" + std::string(path) + "' names more than one object");
            return it->second;
        };
    }

    void Build(const Json& document) {
        if (!document.is_object()) context.Fail("expected an object at the top of the file");
        if (document.contains("objects")) {
            const Json& objects = document["objects"];
            if (!objects.is_array()) context.Fail("'objects' must be a list");
            if (document.size() != 1) context.Fail("a scene file holds only 'objects'");
            for (const Json& description : objects) BuildObject(description, nullptr, "", target.Name(), 1);
        } else {
            BuildObject(document, nullptr, "", target.Name(), 1);
        }
        for (const PendingComponent& pending : components) LoadComponent(pending);
    }

private:
    // `depth` counts the objects from the root down to this one, the root being 1.
    void BuildObject(const Json& description, SceneObject* parent, const std::string& parentPath, const std::string& fallbackName,
                     int depth) {
        context.component.clear();
        context.field.clear();
        if (!description.is_object()) {
            // This item has no name to report, so the error points at its parent.
            context.objectPath = parentPath;
            context.Fail("expected an object description, got " + JsonKind(description));
        }
        std::string name = fallbackName;
        // Until it is made, a copy goes by its template's name, as its root usually does.
        if (const auto it = description.find("template"); it != description.end() && it->is_string()) name = it->get<std::string>();
        if (const auto it = description.find("name"); it != description.end()) {
            context.objectPath = parentPath;
            context.field = "name";
            if (!it->is_string()) context.Fail("expected a text, got " + JsonKind(*it));
            name = it->get<std::string>();
            context.field.clear();
        }
        // Provisional: MakeObject can fail before there is an object, and its errors need a path
        // too.
        context.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        if (depth > MaxObjectDepth) context.Fail("objects nest more than " + std::to_string(MaxObjectDepth) + " deep");
        SceneObject& object = MakeObject(description, name, parent, depth);
        // A copy without a "name" keeps the name it was copied with, which can differ from the
        // template's name used above, so the path is built again from the object itself.
        const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        context.objectPath = path;
        RegisterPaths(object, path);

        // These run after MakeObject, so on a copy they replace the values that came with it, and
        // properties left out keep them. An unknown key fails, so a misspelt one does not go
        // unnoticed.
        for (const auto& [key, value] : description.items()) {
            context.field = key;
            if (key == "name" || key == "components" || key == "children" || key == "template") continue;
            if (key == "tag") {
                std::string tag;
                FieldCodec<std::string>::Load(tag, value, context);
                object.SetTag(tag);
            } else if (key == "layer") {
                object.SetLayer(ReadLayer(value));
            } else if (key == "active") {
                bool active = true;
                FieldCodec<bool>::Load(active, value, context);
                object.SetActive(active);
            } else if (key == "position") {
                Vec3 v;
                FieldCodec<Vec3>::Load(v, value, context);
                object.GetTransform().SetLocalPosition(v);
            } else if (key == "rotation") {
                Quat q;
                FieldCodec<Quat>::Load(q, value, context);
                object.GetTransform().SetLocalRotation(q);
            } else if (key == "scale") {
                Vec3 v;
                FieldCodec<Vec3>::Load(v, value, context);
                object.GetTransform().SetLocalScale(v);
            } else {
                context.Fail("unknown object property");
            }
        }
        context.field.clear();

        if (const auto it = description.find("components"); it != description.end()) {
            if (!it->is_array()) {
                context.field = "components";
                context.Fail("expected a list of components");
            }
            for (const Json& componentSpec : *it) AddComponent(object, componentSpec, path);
        }
        if (const auto it = description.find("children"); it != description.end()) {
            if (!it->is_array()) {
                context.field = "children";
                context.Fail("expected a list of objects");
            }
            for (const Json& child : *it) BuildObject(child, &object, path, "Object", depth + 1);
        }
    }

    // A plain object, or with "template": a copy of that template's root
    // (its properties below may then override the copy's).
    SceneObject& MakeObject(const Json& description, const std::string& name, SceneObject* parent, int depth) {
        const auto it = description.find("template");
        if (it == description.end()) return target.CreateObject(name, parent);
        context.field = "template";
        if (!it->is_string()) context.Fail("expected the name of a template, got " + JsonKind(*it));
        // The finder is empty by default; a document that refers to a template then fails here
        // with a place and a reason instead of calling an empty function.
        if (!context.findTemplate) context.Fail("templates cannot be referred to here");
        std::string error;
        TemplateRef source = context.findTemplate(it->get<std::string>(), error);
        if (!source) context.Fail(error);
        if (!source->Root()) context.Fail("template '" + source->Name() + "' has no object");
        // The copy's root sits at depth, so its deepest object sits at depth + levels - 1. At
        // depth 30 a template of 3 levels ends at 32 and fits; one of 4 levels would end at 33 and
        // is refused before anything is copied.
        if (const int levels = Height(*source->Root()); depth + levels - 1 > MaxObjectDepth) {
            context.Fail("objects nest more than " + std::to_string(MaxObjectDepth) + " deep: the copy of template '" +
                         source->Name() + "' adds " + std::to_string(levels) + " levels here, below " +
                         std::to_string(depth - 1));
        }
        context.field.clear();
        SceneObject& copy = target.CopyObject(*source->Root(), parent);
        // Without a "name", the variable holds the template's name, and setting that would
        // overwrite the name of the copied root.
        if (description.contains("name")) copy.SetName(name);
        return copy;
    }

    // Levels of objects from `object` down to its deepest descendant, itself included.
    static int Height(const SceneObject& object) {
        int below = 0;
        for (const Transform* child : object.GetTransform().Children()) below = std::max(below, Height(child->Object()));
        return below + 1;
    }

    // For a copy this also enters the descendants that came with it, which never pass through
    // BuildObject. A path already present is not replaced by emplace; its slot is set to null
    // instead. Two children named "Object" below "Stage" thus leave "Stage/Object" null, and a
    // third changes nothing.
    void RegisterPaths(SceneObject& object, const std::string& path) {
        const auto [slot, fresh] = paths.emplace(path, &object);
        if (!fresh) slot->second = nullptr;
        for (Transform* child : object.GetTransform().Children()) {
            RegisterPaths(child->Object(), path + "/" + child->Object().Name());
        }
    }

    // Takes a layer's name or its number; a number must lie between 0 and Layers::Count - 1.
    int ReadLayer(const Json& value) {
        if (value.is_string()) {
            const int layer = Layers::NameToLayer(value.get<std::string>());
            if (layer < 0) context.Fail("unknown layer " + value.dump());
            return layer;
        }
        int layer = 0;
        FieldCodec<int>::Load(layer, value, context);
        if (layer < 0 || layer >= Layers::Count) context.Fail("layer out of range: " + value.dump());
        return layer;
    }

    void AddComponent(SceneObject& object, const Json& description, const std::string& path) {
        context.objectPath = path;
        context.field.clear();
        if (!description.is_object()) context.Fail("expected a component description, got " + JsonKind(description));
        const auto typeIt = description.find("type");
        if (typeIt == description.end() || !typeIt->is_string()) context.Fail("a component needs a \"type\" text");
        const std::string typeName = typeIt->get<std::string>();
        const ComponentType* type = ComponentTypes::Find(typeName);
        if (!type) context.Fail("unknown component type '" + typeName + "'");
        Component* component = object.AddComponent(*type);
        // Only components described in this document are queued. Those that a copy brought along
        // are not, so their values are not loaded again.
        components.push_back({component, &description, path});
    }

    void LoadComponent(const PendingComponent& pending) {
        Component& component = *pending.component;
        // The context still holds the place of whatever was handled last, so the place saved in
        // the first pass is put back before anything can fail.
        context.objectPath = pending.objectPath;
        context.component = component.Type().Name();
        context.field.clear();
        if (const auto it = pending.description->find("enabled"); it != pending.description->end()) {
            context.field = "enabled";
            bool enabled = true;
            FieldCodec<bool>::Load(enabled, *it, context);
            component.SetEnabled(enabled);
            context.field.clear();
        }
        // The two keys listed have been read already: the type in AddComponent, "enabled" just
        // above.
        LoadFields(component.Type().Fields(), component.Type().FieldTarget(component), *pending.description, context,
                   {"type", "enabled"});
        context.component.clear();
    }

    Template& target;
    LoadContext context;
    std::map<std::string, SceneObject*> paths;
    std::vector<PendingComponent> components;
};

}  // namespace

Result<TemplateRef> LoadTemplate(const Json& document, const std::string& name, const std::string& file,
                                 const TemplateFinder& findTemplate) {
    auto result = std::make_shared<Template>(name);
    try {
        // The builder fills the result directly, so a failure leaves it half built; the error is
        // then returned without it. Exceptions other than ContentError pass through to the caller.
        Builder(*result, file, findTemplate).Build(document);
    } catch (const ContentError& e) {
        return Error{e.what()};
    }
    return result;
}

// The stem goes to both the parser and the loader, so an unnamed root has the same name in either
// one's errors: the root of Gen1.json is "Gen1".
Result<TemplateRef> LoadTemplateFile(const std::filesystem::path& file, const TemplateFinder& findTemplate) {
    Result<std::string> text = Files::ReadText(file);
    if (!text) return Error{text.ErrorText()};
    Result<Json> document = ParseContent(text.Value(), file.string(), file.stem().string());
    if (!document) return Error{document.ErrorText()};
    return LoadTemplate(document.Value(), file.stem().string(), file.string(), findTemplate);
}

}  // namespace Engine
