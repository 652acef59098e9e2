#pragma once
// Closing an output stream and reporting whether everything written to it
// arrived: a full disk or a closed pipe must not pass as success.

#include <cstdio>
#include <string>

#include "platform/core/Result.h"

namespace Engine {

/// Closes `stream` (named `what` in the error) and fails when the close or any
/// earlier write to it failed. The stream is closed either way.
Result<void> CloseStream(std::FILE* stream, const std::string& what);

}  // namespace Engine
