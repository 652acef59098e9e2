/*
 * Turns event bindings between their content form and live targets. Loading reads three names as a
 * described record, then resolves them in turn: path to object, name to component type, that type
 * to a component on the object, and finally the operation it offers. The resulting target holds a
 * component reference and an operation pointer, from which saving derives the names again. Copying
 * passes each component through the copy context.
 */
#include "platform/core/EventBinding.h"

#include <string>

#include "platform/core/SceneObject.h"

namespace Engine {
namespace {

// A binding as content writes it, before its names are resolved.
struct BindingNames {
    std::string object;
    std::string component;
    std::string operation;
    static void Describe(FieldList<BindingNames>& f) {
        f.Field("object", &BindingNames::object).Required();
        f.Field("component", &BindingNames::component).Required();
        f.Field("operation", &BindingNames::operation).Required();
    }
};

// Ends the unknown-operation error with the valid choices: operations Open and Close give "it
// offers Open, Close".
std::string OfferedOperations(const ComponentType& type) {
    if (type.Operations().empty()) return "it offers none";
    std::string list;
    for (const OperationInfo& operation : type.Operations()) list += (list.empty() ? "" : ", ") + operation.name;
    return "it offers " + list;
}

// Resolves one binding; `c.field` names it ("onClick" or "onClick[2]").
EventBinding::Target LoadTarget(const Json& v, LoadContext& c) {
    if (!v.is_object()) c.Fail("expected a binding {\"object\", \"component\", \"operation\"}, got " + JsonKind(v));
    BindingNames names;
    FieldCodec<BindingNames>::Load(names, v, c);
    const std::string field = c.field;

    c.field = field + ".object";
    // The finder may be unset, and calling an empty std::function throws; both cases end in the
    // same content error.
    SceneObject* object = c.findObject ? c.findObject(names.object) : nullptr;
    if (!object) c.Fail("no object at path '" + names.object + "'");

    c.field = field + ".component";
    const ComponentType* type = ComponentTypes::Find(names.component);
    if (!type) c.Fail("unknown component type '" + names.component + "'");
    Component* component = nullptr;
    for (const auto& candidate : object->Components()) {
        // Types match by descriptor address, so a component of a derived type does not count. With
        // several of the same type, the first in the object's list is bound.
        if (&candidate->Type() == type) {
            component = candidate.get();
            break;
        }
    }
    if (!component) c.Fail("object '" + names.object + "' has no " + names.component + " component");

    c.field = field + ".operation";
    const OperationInfo* operation = type->FindOperation(names.operation);
    if (!operation) c.Fail(names.component + " has no operation '" + names.operation + "': " + OfferedOperations(*type));
    c.field = field;
    return {Ref<Component>(component), operation};
}

}  // namespace

void FieldCodec<EventBinding>::Load(EventBinding& out, const Json& v, LoadContext& c) {
    // Targets gather here first, so a binding that fails to load leaves `out` as it was. Null
    // content adds none and so empties `out`.
    std::vector<EventBinding::Target> targets;
    if (v.is_array()) {
        const std::string field = c.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            targets.push_back(LoadTarget(v[i], c));
        }
        c.field = field;
    } else if (!v.is_null()) {
        targets.push_back(LoadTarget(v, c));
    }
    out.targets = std::move(targets);
}

// The two bindings must be distinct objects, since `target` is emptied before `source` is read. A
// dead component is copied as a null reference, which Connect skips.
void FieldCodec<EventBinding>::Copy(const EventBinding& source, EventBinding& target, const CopyContext& context) {
    target.targets.clear();
    for (const EventBinding::Target& bound : source.targets) {
        Component* original = bound.component.Get();
        target.targets.push_back({Ref<Component>(original ? context.Map(original) : nullptr), bound.operation});
    }
}

// Writes a list even for a single binding, which Load accepts too; targets whose component has
// died are left out.
Json FieldCodec<EventBinding>::Save(const EventBinding& v) {
    Json out = Json::array();
    for (const EventBinding::Target& bound : v.targets) {
        const Component* component = bound.component.Get();
        if (!component) continue;
        out.push_back({{"object", component->Object().Path()},
                       {"component", component->Type().Name()},
                       {"operation", bound.operation->name}});
    }
    return out;
}

}  // namespace Engine
