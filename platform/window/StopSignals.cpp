#include "platform/window/StopSignals.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr int Handled[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t received = 0;

// Async-signal-safe: stores the number and nothing else.
void Record(int signal) { received = signal; }

const char* Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace

void StopSignals::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Record;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume: the loops look at the flag after the frame.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : Handled) {
        // A signal ignored from the start stays ignored, as the caller asked (a
        // shell's background job, nohup).
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        if (sigaction(signal, &action, nullptr) != 0) {
            Log::Error("cannot handle ", Name(signal), " (", std::strerror(errno), "); it ends the program at once");
        }
    }
}

int StopSignals::Received() { return received; }

}  // namespace Engine
