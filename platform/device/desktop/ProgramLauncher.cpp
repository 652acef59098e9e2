/*
 * Spawns a program and watches it from a detached thread. StartProgram prepares descriptors and
 * signal state in a SpawnSetup, turns the arguments into a pointer array and calls posix_spawnp; a
 * failure up to that point is logged and returned as false. Once the child exists the result is
 * true, and how it ends reaches only the log, through WaitInBackground.
 */
#include "platform/device/desktop/ProgramLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

extern char** environ;

namespace Engine {
namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// How the program is started, owned for the length of one spawn.
class SpawnSetup {
public:
    SpawnSetup() {
        actionsMade = Check(posix_spawn_file_actions_init(&actions), "file actions");
        attributesMade = Check(posix_spawnattr_init(&attributes), "attributes");
        // Nothing may be added to an object whose initialisation failed, so the setup ends here;
        // the recorded failure keeps StartProgram from spawning.
        if (!actionsMade || !attributesMade) return;
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        Check(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0), "input");
        // Closes descriptor 3 and up in the child. Input has just been pointed at /dev/null, while
        // output and error stay those of the game.
        Check(posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1), "descriptors");
        Check(posix_spawnattr_setsigmask(&attributes, &none), "signal mask");
        Check(posix_spawnattr_setsigdefault(&attributes, &all), "signal handlers");
        // The mask and the default set take effect only with these flags; without them the program
        // would inherit the signals that the calling thread blocks and the process ignores.
        Check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF), "flags");
    }
    ~SpawnSetup() {
        // Only an object that was initialised may be destroyed, which is why each has its own
        // flag.
        if (actionsMade) posix_spawn_file_actions_destroy(&actions);
        if (attributesMade) posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    /// Empty when every step succeeded, else what failed.
    [[nodiscard]] const std::string& Failure() const { return failure; }
    const posix_spawn_file_actions_t* Actions() const { return &actions; }
    const posix_spawnattr_t* Attributes() const { return &attributes; }

private:
    bool Check(int code, const char* what) {
        // The posix_spawn functions return their error code instead of setting errno, so the code
        // goes straight to Reason. The first failure is kept and later ones do not overwrite it.
        if (code != 0 && failure.empty()) failure = Log::Concat("cannot set up its ", what, ": ", Reason(code));
        return code == 0;
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool actionsMade = false;
    bool attributesMade = false;
    std::string failure;
};

// Waits for the started program on a thread of its own and logs how it ended.
void WaitInBackground(pid_t child, const std::string& program, std::string purpose, std::string doneNote) {
    // The thread can outlive StartProgram and its arguments, so the lambda owns copies of all the
    // texts it logs.
    auto wait = [child, program, purpose = std::move(purpose), doneNote = std::move(doneNote)] {
        int status = 0;
        pid_t waited = 0;
        do {
            waited = ::waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited < 0) {
            // ECHILD: the process ignores SIGCHLD, so the system has reaped it already.
            if (errno != ECHILD) Log::Error("Cannot wait for '", program, "' (process ", child, "): ", Reason(errno));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Warning("'", program, "' did not ", purpose, ": it exited with status ", WEXITSTATUS(status));
        } else if (WIFSIGNALED(status)) {
            Log::Warning("'", program, "' was ended by signal ", WTERMSIG(status), " while trying to ", purpose);
        } else if (!doneNote.empty()) {
            Log::Info(doneNote);
        }
    };
    try {
        // Detaching is required: destroying a std::thread that is still joinable terminates the
        // process.
        std::thread(std::move(wait)).detach();
    } catch (const std::system_error& error) {
        // The program is already running, so StartProgram still returns true after this.
        Log::Error("Cannot start a thread to wait for '", program, "' (process ", child, "): ", error.what(),
                   "; it stays a defunct process until the game ends");
    }
}

}  // namespace

bool StartProgram(const std::vector<std::string>& arguments, std::string_view purpose, std::string_view doneNote) {
    ENGINE_ASSERT(!arguments.empty(), "a program to start needs at least its own name");
    const std::string& program = arguments.front();
    SpawnSetup setup;
    if (!setup.Failure().empty()) {
        Log::Error("Cannot start '", program, "' to ", purpose, ": ", setup.Failure());
        return false;
    }
    // The argument vector takes pointers to mutable characters, so the strings are copied. The
    // copies must stay unchanged until the spawn, or the pointers could dangle. Four arguments
    // give four pointers and the closing null that marks the end.
    std::vector<std::string> owned(arguments);
    std::vector<char*> vector;
    vector.reserve(owned.size() + 1);
    for (std::string& argument : owned) vector.push_back(argument.data());
    vector.push_back(nullptr);
    pid_t child = 0;
    const int code = ::posix_spawnp(&child, program.c_str(), setup.Actions(), setup.Attributes(), vector.data(), environ);
    if (code != 0) {
        Log::Error("Cannot start '", program, "' to ", purpose, ": ", Reason(code));
        return false;
    }
    WaitInBackground(child, program, std::string(purpose), std::string(doneNote));
    return true;
}

}  // namespace Engine
