#include "app/PageStack.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdlib>

namespace App {
namespace {

// As large as emscripten's own stack.
constexpr std::size_t StackBytes = 5 * 1024 * 1024;

// clang-format off
// Moves the stack pointer to `top` for the call and back afterwards, also when
// the call ends by handing the frames to the browser (the 'unwind' it throws).
EM_JS(int, CallOnStack, (void* body, void* argument, void* top), {
    var saved = stackSave();
    stackRestore(top);
    try {
        return wasmTable.get(body)(argument);
    } finally {
        stackRestore(saved);
    }
});
// clang-format on

}  // namespace

int RunOnOwnStack(int (*body)(void*), void* argument) {
    // Kept for as long as the page runs: the frames on it live that long.
    auto* stack = static_cast<std::byte*>(std::aligned_alloc(16, StackBytes));
    if (!stack) return 1;
    // A function pointer is its index in the function table, which the script calls it by.
    return CallOnStack(reinterpret_cast<void*>(body), argument, stack + StackBytes);
}

}  // namespace App
