#include "app/PageStart.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/files/browser/BrowserDataFolder.h"

namespace App {
namespace {

// As large as emscripten's own stack.
constexpr std::size_t StackBytes = 5 * 1024 * 1024;

// clang-format off
// Moves the stack pointer to `top` for the call and back afterwards, also when
// the call ends by handing the frames to the browser (the 'unwind' it throws).
// A function pointer is its index in the function table, which calls it.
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

struct Pending {
    int (*body)(void*);
    void* argument;
};

void WaitForData(void* pending) {
    if (!Engine::BrowserDataFolder::Loaded()) return;
    emscripten_cancel_main_loop();
    const Pending start = *static_cast<Pending*>(pending);
    delete static_cast<Pending*>(pending);
    // Kept for as long as the page runs: the frames on it live that long.
    auto* stack = static_cast<std::byte*>(std::aligned_alloc(16, StackBytes));
    if (!stack) {
        std::fprintf(stderr, "sinkhole: no memory for the program's stack\n");
        return;
    }
    const int code = CallOnStack(reinterpret_cast<void*>(start.body), start.argument, stack + StackBytes);
    if (code != 0) std::fprintf(stderr, "sinkhole: the program ended with code %d\n", code);
}

}  // namespace

void StartInPage(int (*body)(void*), void* argument) {
    Engine::BrowserDataFolder::Mount();
    emscripten_set_main_loop_arg(WaitForData, new Pending{body, argument}, 0, false);
}

}  // namespace App
