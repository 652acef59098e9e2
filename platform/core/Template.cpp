#include "platform/core/Template.h"

namespace Engine {

SceneObject& Template::CreateObject(std::string objectName, SceneObject* parent) {
    objects.push_back(std::make_unique<SceneObject>(std::move(objectName)));
    SceneObject& object = *objects.back();
    if (parent) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
    } else {
        roots.push_back(&object);
    }
    return object;
}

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
