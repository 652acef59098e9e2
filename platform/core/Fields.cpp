/*
 * Applies a type's described fields to a whole object through their type-erased functions, and
 * holds the JSON helpers shared by the codecs. While values load, the context's field text is
 * extended to the nested place and put back afterwards, so an error names the exact item.
 */
#include "platform/core/Fields.h"

#include <algorithm>

namespace Engine {

std::string JsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "the integer " + value.dump();
        case Json::value_t::number_float: return "the number " + value.dump();
        case Json::value_t::string: return "the text " + value.dump();
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

// `out` must have room for `count` consecutive floats. Items are written as they are read, so a
// failure at item 1 leaves item 0 already changed.
void LoadNumbers(float* out, int count, const Json& v, LoadContext& c) {
    if (!v.is_array() || v.size() != static_cast<std::size_t>(count)) {
        c.Fail("expected a list of " + std::to_string(count) + " numbers, got " + JsonKind(v));
    }
    for (int i = 0; i < count; ++i) {
        const Json& item = v[static_cast<std::size_t>(i)];
        if (!item.is_number()) c.Fail("expected a list of numbers, item " + std::to_string(i) + " is " + JsonKind(item));
        const std::string field = c.field;
        c.field = field + "[" + std::to_string(i) + "]";
        out[i] = ReadNumber<float>(item, c);
        c.field = field;
    }
}

void LoadFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, LoadContext& context,
                std::initializer_list<std::string_view> reserved) {
    if (!value.is_object()) context.Fail("expected an object, got " + JsonKind(value));
    const std::string outer = context.field;
    // Within "generators[2]", the key "delay" becomes "generators[2].delay"; at the top level the
    // name stands alone.
    const auto qualified = [&](const std::string& name) { return outer.empty() ? name : outer + "." + name; };
    // Runs parallel to `fields`: entry i records that the content named field i.
    std::vector<bool> given(fields.size(), false);
    for (const auto& entry : value.items()) {
        // Named copies: lambdas cannot capture structured bindings on every compiler we build with.
        const std::string& key = entry.key();
        const Json& item = entry.value();
        // Reserved keys belong to the caller, so they are skipped before the lookup that would
        // reject them as unknown.
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
        context.field = qualified(key);
        if (it == fields.end()) context.Fail("unknown field");
        given[static_cast<std::size_t>(it - fields.begin())] = true;
        it->load(object, item, context);
    }
    // Required fields can be judged only after all keys are seen. A key counts as given whatever
    // its value, provided its own load accepted it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].required || given[i]) continue;
        context.field = qualified(fields[i].name);
        context.Fail("missing: the field is required");
    }
    context.field = outer;
}

// Both addresses must point to objects of the type that `fields` describes, because the field
// functions cast them unchecked.
void CopyFields(const std::vector<FieldInfo>& fields, const void* source, void* target, const CopyContext& context) {
    for (const FieldInfo& f : fields) f.copy(source, target, context);
}

Json SaveFields(const std::vector<FieldInfo>& fields, const void* object) {
    Json out = Json::object();
    for (const FieldInfo& f : fields) out[f.name] = f.save(object);
    return out;
}

}  // namespace Engine
