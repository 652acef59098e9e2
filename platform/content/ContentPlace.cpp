#include "platform/content/ContentPlace.h"

namespace Engine {
namespace {

// The item of `container` that `step` names, or nullptr when the document has none (yet).
const Json* Item(const Json* container, const JsonStep& step) {
    if (!container) return nullptr;
    if (const std::string* key = std::get_if<std::string>(&step)) {
        if (!container->is_object()) return nullptr;
        const auto it = container->find(*key);
        return it == container->end() ? nullptr : &*it;
    }
    const std::size_t index = std::get<std::size_t>(step);
    if (!container->is_array() || index >= container->size()) return nullptr;
    return &(*container)[index];
}

const Json* Item(const Json* container, const std::string& key) { return Item(container, JsonStep(key)); }

// The text at `key` of an object description, or the empty text.
std::string TextAt(const Json* object, const std::string& key) {
    const Json* value = Item(object, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::string NameOf(const Json* object, const std::string& fallback) {
    if (std::string name = TextAt(object, "name"); !name.empty()) return name;
    if (std::string copied = TextAt(object, "template"); !copied.empty()) return copied;
    return fallback;
}

}  // namespace

void LocateInContent(const Json& document, const JsonSteps& steps, const std::string& rootName, LoadContext& context) {
    context.objectPath.clear();
    context.component.clear();
    context.field.clear();
    std::size_t at = 0;
    // The item of `from` at steps `key`, index (as in "children", 2) when the
    // steps go there and the document holds it; the steps taken are consumed.
    auto descend = [&](const Json* from, const char* key) -> const Json* {
        if (at + 1 >= steps.size() || !std::holds_alternative<std::size_t>(steps[at + 1])) return nullptr;
        const std::string* step = std::get_if<std::string>(&steps[at]);
        if (!step || *step != key) return nullptr;
        const Json* found = Item(Item(from, steps[at]), steps[at + 1]);
        if (found) at += 2;
        return found;
    };

    const Json* object = &document;
    if (const Json* root = descend(&document, "objects")) {
        object = root;
    } else if (!steps.empty() && steps.front() == JsonStep(std::string("objects"))) {
        object = nullptr;  // a scene's list of roots, not one object
    }
    if (object) {
        std::string fallback = rootName;
        while (true) {
            const std::string name = NameOf(object, fallback);
            context.objectPath = context.objectPath.empty() ? name : context.objectPath + "/" + name;
            if (const Json* child = descend(object, "children")) {
                object = child;
                fallback = "Object";
                continue;
            }
            if (const Json* component = descend(object, "components")) {
                context.component = TextAt(component, "type");
                // A component whose type is not read yet is named by its place in the list.
                if (context.component.empty()) at -= 2;
            }
            break;
        }
    }
    std::string field;
    for (; at < steps.size(); ++at) {
        if (const std::string* key = std::get_if<std::string>(&steps[at])) {
            // No key has been read yet in the innermost object.
            if (key->empty()) break;
            field += field.empty() ? *key : "." + *key;
        } else {
            field += "[" + std::to_string(std::get<std::size_t>(steps[at])) + "]";
        }
    }
    context.field = field;
}

}  // namespace Engine
