#pragma once
// Run-time description of a component class: its content name, how to create
// one with its defaults, its described fields, the named operations content
// may bind events to (see Operations.h) and which per-frame callbacks it
// overrides (so the frame loop calls only those), and whether it awakes before
// the other components of its object (T::AwakesFirst).

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Operations.h"

namespace Engine {

class Component;

class ComponentType {
public:
    const std::string& Name() const { return name; }
    const std::vector<FieldInfo>& Fields() const { return fields; }
    const std::vector<OperationInfo>& Operations() const { return operations; }
    /// The operation offered under `name`, or nullptr.
    [[nodiscard]] const OperationInfo* FindOperation(std::string_view name) const;
    bool HasUpdate() const { return hasUpdate; }
    bool HasLateUpdate() const { return hasLateUpdate; }
    bool HasFixedUpdate() const { return hasFixedUpdate; }
    /// Components of this type awake (and enable) before the other components
    /// of their object, whatever the order they were added in: a type that
    /// changes its object's layout declares `static constexpr bool AwakesFirst
    /// = true`, so that components capturing that layout in their Awake see it changed.
    bool AwakesFirst() const { return awakesFirst; }

    /// A new component with every described field at its default; not attached.
    std::unique_ptr<Component> Create() const;
    /// The address the field functions expect for `component` (of this type).
    void* FieldTarget(Component& component) const { return downcast(&component); }
    const void* FieldTarget(const Component& component) const { return downcast(const_cast<Component*>(&component)); }

private:
    template <typename T>
    friend const ComponentType& TypeOf();

    std::string name;
    std::unique_ptr<Component> (*construct)() = nullptr;
    void* (*downcast)(Component*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = false;
    bool awakesFirst = false;
};

/// Registry of component types by content name. It stays process-wide rather
/// than per engine context: a type is code, not running state, and every
/// context of the process can create every type. Registering a type again (each
/// session registers its game's types) is harmless: the first registration stays.
class ComponentTypes {
public:
    /// The type registered under `name`, or nullptr.
    [[nodiscard]] static const ComponentType* Find(std::string_view name);
    static void Add(const ComponentType& type);
    static std::vector<const ComponentType*> All();
};

}  // namespace Engine
