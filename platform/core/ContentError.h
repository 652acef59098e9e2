#pragma once
// Raised while content is loaded or validated; the loaders catch it at their
// boundary and turn it into an error result, so a bad file never crashes.

#include <stdexcept>
#include <string>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
