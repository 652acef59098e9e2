/*
 * Keeps the name-to-type registry and builds components from their type descriptions. TypeOf fills
 * a description and adds it here once; lookups by name then return that same object.
 */
#include "platform/core/ComponentType.h"

#include <map>

#include "platform/core/Component.h"

namespace Engine {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    // Built on first call, so types can register during static initialization.
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

std::unique_ptr<Component> ComponentType::Create() const {
    std::unique_ptr<Component> component = construct();
    void* target = downcast(component.get());
    // Fields are reset through the pointer downcast gives, which addresses the concrete class, not
    // the Component base.
    for (const FieldInfo& f : fields) f.reset(target);
    component->type = this;
    return component;
}

const OperationInfo* ComponentType::FindOperation(std::string_view operationName) const {
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName) return &operation;
    }
    return nullptr;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto& registry = Registry();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Stores only the address, so the type must outlive the registry's use; for a duplicate name the
// first entry stays.
void ComponentTypes::Add(const ComponentType& type) { Registry().emplace(type.Name(), &type); }

std::vector<const ComponentType*> ComponentTypes::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}

}  // namespace Engine
