#pragma once
// An event bound in content: the operations (see Operations.h) of other
// components that an event of this one runs. In content a binding names the
// target object by its path in the same file, the target's component type and
// one of that type's operations; a list of bindings runs in list order:
//
//   "onClick": {"object": "UI/Title", "component": "MainScreen", "operation": "OnClickStart"}
//   "OnDetectNothing": [{"object": "Lamp", "component": "Lamp", "operation": "TurnOff"}, ...]
//
// An unknown object, a component the object does not carry or an operation
// the type does not offer fails the load, naming the field. Copying a tree
// redirects bindings into the tree to the copies, as references are.
//
// The component that owns the event adds its bindings to the event's
// listeners once, at creation (Connect), so an event holds the listeners set
// in content and those added in code alike. A bound operation runs while its
// target lives, and takes no part of the event's arguments.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"

namespace Engine {

class EventBinding {
public:
    struct Target {
        Ref<Component> component;
        const OperationInfo* operation = nullptr;
    };

    /// Adds one listener to `event` per bound operation, each dropped once its target dies.
    template <typename... Args>
    void Connect(Event<Args...>& event) const {
        for (const Target& target : targets) {
            Component* component = target.component.Get();
            if (!component) continue;
            event.Add([component, operation = target.operation](Args...) { operation->run(*component); }, component->Token());
        }
    }

private:
    friend struct FieldCodec<EventBinding>;
    std::vector<Target> targets;
};

/// null (nothing bound), one binding, or a list of bindings.
template <>
struct FieldCodec<EventBinding> {
    static void Load(EventBinding& out, const Json& v, LoadContext& c);
    static void Copy(const EventBinding& source, EventBinding& target, const CopyContext& context);
    static Json Save(const EventBinding& v);
};

}  // namespace Engine
