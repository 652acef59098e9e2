/*
 * Builds the place prefix of content errors, leaving out unset parts: file "a.json" with only
 * field "speed" set gives "a.json, field 'speed'".
 */
#include "platform/core/FieldContext.h"

namespace Engine {

std::string LoadContext::Where() const {
    std::string where = file.empty() ? std::string("<memory>") : file;
    if (!objectPath.empty()) where += ": object '" + objectPath + "'";
    if (!component.empty()) where += ", component '" + component + "'";
    if (!field.empty()) where += ", field '" + field + "'";
    return where;
}

void LoadContext::Fail(std::string_view message) const { throw ContentError(Where() + ": " + std::string(message)); }

}  // namespace Engine
