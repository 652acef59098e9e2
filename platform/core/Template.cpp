/*
 * Builds trees of prototype objects, copies them, and resolves template names read from JSON. A
 * copy takes two passes: the first creates objects and components and records which copy stands
 * for which original, the second copies the fields using that record.
 */
#include "platform/core/Template.h"

#include <functional>

namespace Engine {

SceneObject& Template::CreateObject(std::string objectName, SceneObject* parent) {
    // No scene is passed, so components added later run no callbacks.
    objects.push_back(std::make_unique<SceneObject>(std::move(objectName)));
    SceneObject& object = *objects.back();
    if (parent) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
    } else {
        roots.push_back(&object);
    }
    return object;
}

SceneObject& Template::CopyObject(const SceneObject& original, SceneObject* parent) {
    CopyContext context;
    std::vector<std::pair<const Component*, Component*>> pairs;
    // A std::function, because the lambda has to call itself for the children.
    std::function<SceneObject&(const SceneObject&, SceneObject*)> copyTree = [&](const SceneObject& source,
                                                                                 SceneObject* into) -> SceneObject& {
        SceneObject& copy = CreateObject(source.Name(), into);
        copy.SetTag(source.Tag());
        copy.SetLayer(source.Layer());
        copy.SetActive(source.ActiveSelf());
        const Transform& from = source.GetTransform();
        copy.GetTransform().SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
        copy.GetTransform().SetLocalScale(from.LocalScale());
        context.objects[&source] = &copy;
        for (const auto& component : source.Components()) {
            Component* made = copy.AddComponent(component->Type());
            made->SetEnabled(component->Enabled());
            context.components[component.get()] = made;
            pairs.emplace_back(component.get(), made);
        }
        for (const Transform* child : from.Children()) copyTree(child->Object(), &copy);
        return copy;
    };
    SceneObject& root = copyTree(original, parent);
    // Fields wait until the whole tree exists: a root component may refer to one on a grandchild,
    // whose copy is entered in the context only after the root's components are made.
    for (const auto& [source, target] : pairs) {
        CopyFields(source->Type().Fields(), source->Type().FieldTarget(*source), target->Type().FieldTarget(*target), context);
    }
    return root;
}

// Null is handled first, as a valid empty reference; it would otherwise fail the string check. A
// name that finds nothing is reported with the text the lookup left in error, and out is assigned
// only at the end.
void FieldCodec<TemplateRef>::Load(TemplateRef& out, const Json& v, LoadContext& c) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string()) c.Fail("expected the name of a template, got " + JsonKind(v));
    if (!c.findTemplate) c.Fail("templates cannot be referred to here");
    std::string error;
    TemplateRef found = c.findTemplate(v.get<std::string>(), error);
    if (!found) c.Fail(error);
    out = std::move(found);
}

}  // namespace Engine
